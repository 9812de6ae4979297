#pragma once

#include "engine/math/color.h"
#include "engine/settings/basic_setting.h"

namespace velk
{
    // A colour: its hex text in text and in the file; text that is not a
    // colour gives all four channels 0.
    class color_setting final : public basic_setting<color>
    {
      public:
        color_setting(std::string name, color default_value);

        void serialize(serializer& s) override;
        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        std::shared_ptr<reflected_value> create_reflected_value() override;
    };

    // The four channels combined in order, each hashed as a float.
    u64 get_setting_version_hash(const color& value);

    // Colours that differ by less than one 8-bit step are equal.
    bool are_setting_values_equal(const color& lhs, const color& rhs);

    std::shared_ptr<color_setting> make_shared_color_setting(std::string name, color default_value);
} // namespace velk
