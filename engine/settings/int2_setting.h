#pragma once

#include "engine/math/int2.h"
#include "engine/settings/basic_setting.h"

namespace velk
{
    // A pair of 32-bit integers: "x, y" in text, a two-element array in the
    // file; text that is not a pair gives (0, 0).
    class basic_int2_setting : public basic_setting<int2>
    {
      public:
        void serialize(serializer& s) override;
        std::string to_string() const override;
        void set_from_string(std::string_view text) override;

      protected:
        using basic_setting<int2>::basic_setting;
    };

    // A size: its reflected parts are "width" and "height".
    class int2_size_setting final : public basic_int2_setting
    {
      public:
        int2_size_setting(std::string name, int2 default_value);

        std::shared_ptr<reflected_value> create_reflected_value() override;
    };

    // A position: its reflected parts are "x" and "y".
    class int2_position_setting final : public basic_int2_setting
    {
      public:
        int2_position_setting(std::string name, int2 default_value);

        std::shared_ptr<reflected_value> create_reflected_value() override;
    };

    // The seed 0 combined with the hash of x and then of y.
    u64 get_setting_version_hash(const int2& value);

    std::shared_ptr<int2_size_setting> make_shared_int2_setting(std::string name, int2 default_value);
} // namespace velk
