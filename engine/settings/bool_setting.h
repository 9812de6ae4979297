#pragma once

#include "engine/settings/basic_setting.h"

namespace velk
{
    // A switch: "true" or "false" in text, a JSON bool in the file.
    class bool_setting final : public basic_setting<bool>
    {
      public:
        bool_setting(std::string name, bool default_value);

        void serialize(serializer& s) override;
        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        std::shared_ptr<reflected_value> create_reflected_value() override;
    };

    std::shared_ptr<bool_setting> make_shared_bool_setting(std::string name, bool default_value);
} // namespace velk
