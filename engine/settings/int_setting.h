#pragma once

#include "engine/settings/basic_setting.h"

namespace velk
{
    // A signed 32-bit number.
    class int_setting final : public basic_setting<i32>
    {
      public:
        int_setting(std::string name, i32 default_value);

        void serialize(serializer& s) override;
        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        std::shared_ptr<reflected_value> create_reflected_value() override;
    };
} // namespace velk
