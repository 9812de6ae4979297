#include "engine/reflection/reflected_float_value.h"

#include <charconv>
#include <system_error>

namespace velk
{
    reflected_float_value::reflected_float_value(std::string name, const f32* data, setter_function setter,
                                                 bool is_polled, to_string_params format)
        : basic_reflected_value<f32>(std::move(name), data, std::move(setter), is_polled), _format(format)
    {
    }

    reflected_float_value::reflected_float_value(std::string name, f32* data, setter_function setter, bool is_polled,
                                                 to_string_params format)
        : basic_reflected_value<f32>(std::move(name), data, std::move(setter), is_polled), _format(format)
    {
    }

    std::string reflected_float_value::to_string() const
    {
        return float_to_string(get_value(), _format);
    }

    void reflected_float_value::set_from_string(std::string_view text)
    {
        f32 value = 0.0f;
        const std::from_chars_result result =
            std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
        if (result.ec == std::errc{})
        {
            set_value(value);
        }
    }

    reflected_value_item_type reflected_float_value::get_item_type() const
    {
        return reflected_value_item_type::text_entry_box;
    }
} // namespace velk
