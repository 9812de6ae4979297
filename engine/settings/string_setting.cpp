#include "engine/settings/string_setting.h"

#include "engine/reflection/reflected_string_value.h"

namespace velk
{
    string_setting::string_setting(std::string name, std::string default_value)
        : basic_setting<std::string>(std::move(name), std::move(default_value))
    {
    }

    void string_setting::serialize(serializer& s)
    {
        // The JSON writer escapes the text and the JSON reader unescapes it, so
        // the value travels as it is: any text, backslashes and quotes
        // included, reads back exactly as it was written.
        if (s.is_reading())
        {
            read_current_value(s, [&](std::string& value) { s.get_reader().read_string(get_name(), value); });
            return;
        }
        if (current_value != default_value)
        {
            s.get_writer().write_string(get_name(), current_value);
        }
    }

    std::string string_setting::to_string() const
    {
        return current_value;
    }

    void string_setting::set_from_string(std::string_view text)
    {
        current_value = std::string(text);
        call_value_changed_callbacks();
    }

    std::shared_ptr<reflected_value> string_setting::create_reflected_value()
    {
        return std::make_shared<reflected_string_value>(get_name(), &current_value);
    }

    std::shared_ptr<string_setting> make_shared_string_setting(std::string name, std::string default_value)
    {
        return std::make_shared<string_setting>(std::move(name), std::move(default_value));
    }
} // namespace velk
