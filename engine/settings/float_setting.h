#pragma once

#include "engine/settings/basic_setting.h"

namespace velk
{
    // A float, shown with six decimals.
    class float_setting final : public basic_setting<f32>
    {
      public:
        float_setting(std::string name, f32 default_value);

        void serialize(serializer& s) override;
        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        std::shared_ptr<reflected_value> create_reflected_value() override;
    };
} // namespace velk
