#include "engine/settings/int2_setting.h"

#include "engine/reflection/reflected_int2_value.h"
#include "engine/serialization/serialize_int2.h"

namespace velk
{
    void basic_int2_setting::serialize(serializer& s)
    {
        serialize_current_value(s, serialize_int2);
    }

    std::string basic_int2_setting::to_string() const
    {
        return int2_to_string(current_value);
    }

    void basic_int2_setting::set_from_string(std::string_view text)
    {
        current_value = parse_int2(text).value_or(int2{});
        call_value_changed_callbacks();
    }

    int2_size_setting::int2_size_setting(std::string name, int2 default_value)
        : basic_int2_setting(std::move(name), default_value)
    {
    }

    std::shared_ptr<reflected_value> int2_size_setting::create_reflected_value()
    {
        return make_shared_reflected_size_value(get_name(), &current_value);
    }

    int2_position_setting::int2_position_setting(std::string name, int2 default_value)
        : basic_int2_setting(std::move(name), default_value)
    {
    }

    std::shared_ptr<reflected_value> int2_position_setting::create_reflected_value()
    {
        return make_shared_reflected_int2_value(get_name(), &current_value);
    }

    u64 get_setting_version_hash(const int2& value)
    {
        u64 seed = 0;
        combine_setting_version_hash(seed, get_setting_version_hash(value.x));
        combine_setting_version_hash(seed, get_setting_version_hash(value.y));
        return seed;
    }

    std::shared_ptr<int2_size_setting> make_shared_int2_setting(std::string name, int2 default_value)
    {
        return std::make_shared<int2_size_setting>(std::move(name), default_value);
    }
} // namespace velk
