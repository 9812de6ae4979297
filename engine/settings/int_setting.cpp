#include "engine/settings/int_setting.h"

#include "engine/reflection/reflected_integer_value.h"
#include "engine/settings/setting_text.h"

#include <algorithm>
#include <limits>

namespace velk
{
    int_setting::int_setting(std::string name, i32 default_value) : basic_setting<i32>(std::move(name), default_value)
    {
    }

    void int_setting::serialize(serializer& s)
    {
        serialize_current_value(s);
    }

    std::string int_setting::to_string() const
    {
        return std::to_string(current_value);
    }

    void int_setting::set_from_string(std::string_view text)
    {
        current_value = static_cast<i32>(std::clamp<i64>(parse_setting_integer(text), std::numeric_limits<i32>::min(),
                                                         std::numeric_limits<i32>::max()));
        call_value_changed_callbacks();
    }

    std::shared_ptr<reflected_value> int_setting::create_reflected_value()
    {
        return std::make_shared<reflected_int_value>(get_name(), &current_value);
    }
} // namespace velk
