#include "engine/settings/color_setting.h"

#include "engine/reflection/reflected_color_value.h"
#include "engine/serialization/serialize_color.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace
    {
        i32 to_8_bit(f32 channel)
        {
            return static_cast<i32>(std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        }
    } // namespace

    color_setting::color_setting(std::string name, color default_value)
        : basic_setting<color>(std::move(name), default_value)
    {
    }

    void color_setting::serialize(serializer& s)
    {
        serialize_current_value(s, serialize_color);
    }

    std::string color_setting::to_string() const
    {
        return current_value.to_hex_string();
    }

    void color_setting::set_from_string(std::string_view text)
    {
        current_value = color::parse_hex_string(text).value_or(color{});
        call_value_changed_callbacks();
    }

    std::shared_ptr<reflected_value> color_setting::create_reflected_value()
    {
        return std::make_shared<reflected_color_value>(get_name(), &current_value);
    }

    u64 get_setting_version_hash(const color& value)
    {
        u64 seed = 0;
        for (const f32 channel : {value.r, value.g, value.b, value.a})
        {
            combine_setting_version_hash(seed, get_setting_version_hash(channel));
        }
        return seed;
    }

    bool are_setting_values_equal(const color& lhs, const color& rhs)
    {
        // NaN channels clamp to themselves; they count as the 0 step.
        const auto step = [](f32 channel) { return std::isnan(channel) ? 0 : to_8_bit(channel); };
        return step(lhs.r) == step(rhs.r) && step(lhs.g) == step(rhs.g) && step(lhs.b) == step(rhs.b) &&
               step(lhs.a) == step(rhs.a);
    }

    std::shared_ptr<color_setting> make_shared_color_setting(std::string name, color default_value)
    {
        return std::make_shared<color_setting>(std::move(name), default_value);
    }
} // namespace velk
