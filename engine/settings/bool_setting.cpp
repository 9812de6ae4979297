#include "engine/settings/bool_setting.h"

#include "engine/reflection/reflected_bool_value.h"

namespace velk
{
    bool_setting::bool_setting(std::string name, bool default_value)
        : basic_setting<bool>(std::move(name), default_value)
    {
    }

    void bool_setting::serialize(serializer& s)
    {
        serialize_current_value(s);
    }

    std::string bool_setting::to_string() const
    {
        return current_value ? "true" : "false";
    }

    void bool_setting::set_from_string(std::string_view text)
    {
        current_value = text == "true" || text == "TRUE" || text == "1";
        call_value_changed_callbacks();
    }

    std::shared_ptr<reflected_value> bool_setting::create_reflected_value()
    {
        return std::make_shared<reflected_bool_value>(get_name(), &current_value);
    }

    std::shared_ptr<bool_setting> make_shared_bool_setting(std::string name, bool default_value)
    {
        return std::make_shared<bool_setting>(std::move(name), default_value);
    }
} // namespace velk
