#include "engine/settings/u64_setting.h"

#include "engine/reflection/reflected_integer_value.h"
#include "engine/strings/parse_string.h"

namespace velk
{
    u64_setting::u64_setting(std::string name, u64 default_value) : basic_setting<u64>(std::move(name), default_value)
    {
    }

    void u64_setting::serialize(serializer& s)
    {
        serialize_current_value(s);
    }

    std::string u64_setting::to_string() const
    {
        return std::to_string(current_value);
    }

    void u64_setting::set_from_string(std::string_view text)
    {
        // A text that does not parse is alerted by the parser.
        current_value = parse_uint64_t(text).value_or(0);
        call_value_changed_callbacks();
    }

    std::shared_ptr<reflected_value> u64_setting::create_reflected_value()
    {
        return std::make_shared<reflected_u64_value>(get_name(), &current_value);
    }
} // namespace velk
