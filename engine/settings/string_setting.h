#pragma once

#include "engine/settings/basic_setting.h"

namespace velk
{
    // A UTF-8 text. The file holds it only when it differs from the default.
    class string_setting final : public basic_setting<std::string>
    {
      public:
        string_setting(std::string name, std::string default_value);

        void serialize(serializer& s) override;
        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        std::shared_ptr<reflected_value> create_reflected_value() override;
    };

    std::shared_ptr<string_setting> make_shared_string_setting(std::string name, std::string default_value);
} // namespace velk
