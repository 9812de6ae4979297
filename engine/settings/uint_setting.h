#pragma once

#include "engine/settings/basic_setting.h"

namespace velk
{
    // An unsigned 32-bit number; text below 1 reads as 0.
    class uint_setting final : public basic_setting<u32>
    {
      public:
        uint_setting(std::string name, u32 default_value);

        void serialize(serializer& s) override;
        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        std::shared_ptr<reflected_value> create_reflected_value() override;
    };

    std::shared_ptr<uint_setting> make_shared_u32_setting(std::string name, u32 default_value);
} // namespace velk
