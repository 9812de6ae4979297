#include "engine/settings/float_setting.h"

#include "engine/reflection/reflected_float_value.h"
#include "engine/settings/setting_text.h"

#include <fmt/format.h>

namespace velk
{
    float_setting::float_setting(std::string name, f32 default_value)
        : basic_setting<f32>(std::move(name), default_value)
    {
    }

    void float_setting::serialize(serializer& s)
    {
        serialize_current_value(s);
    }

    std::string float_setting::to_string() const
    {
        return fmt::format("{:f}", current_value);
    }

    void float_setting::set_from_string(std::string_view text)
    {
        current_value = parse_setting_float(text);
        call_value_changed_callbacks();
    }

    std::shared_ptr<reflected_value> float_setting::create_reflected_value()
    {
        return std::make_shared<reflected_float_value>(get_name(), &current_value);
    }
} // namespace velk
