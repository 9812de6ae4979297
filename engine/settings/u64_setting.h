#pragma once

#include "engine/settings/basic_setting.h"

namespace velk
{
    // An unsigned 64-bit number.
    class u64_setting final : public basic_setting<u64>
    {
      public:
        u64_setting(std::string name, u64 default_value);

        void serialize(serializer& s) override;
        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        std::shared_ptr<reflected_value> create_reflected_value() override;
    };
} // namespace velk
