#include "engine/settings/uint_setting.h"

#include "engine/reflection/reflected_integer_value.h"
#include "engine/settings/setting_text.h"

#include <algorithm>
#include <limits>

namespace velk
{
    uint_setting::uint_setting(std::string name, u32 default_value) : basic_setting<u32>(std::move(name), default_value)
    {
    }

    void uint_setting::serialize(serializer& s)
    {
        serialize_current_value(s);
    }

    std::string uint_setting::to_string() const
    {
        return std::to_string(current_value);
    }

    void uint_setting::set_from_string(std::string_view text)
    {
        current_value =
            static_cast<u32>(std::clamp<i64>(parse_setting_integer(text), 0, std::numeric_limits<u32>::max()));
        call_value_changed_callbacks();
    }

    std::shared_ptr<reflected_value> uint_setting::create_reflected_value()
    {
        return std::make_shared<reflected_uint_value>(get_name(), &current_value);
    }

    std::shared_ptr<uint_setting> make_shared_u32_setting(std::string name, u32 default_value)
    {
        return std::make_shared<uint_setting>(std::move(name), default_value);
    }
} // namespace velk
