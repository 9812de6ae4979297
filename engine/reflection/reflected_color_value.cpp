#include "engine/reflection/reflected_color_value.h"

#include "engine/reflection/reflected_float_value.h"
#include "engine/reflection/reflected_object.h"

namespace velk
{
    namespace
    {
        // The four channels, bound as the colour is (const or not).
        template <typename Color> std::shared_ptr<reflected_object> make_channel_object(Color* data)
        {
            auto channels = std::make_shared<reflected_object>();
            if (data == nullptr)
            {
                return channels;
            }
            channels->add_value(std::make_shared<reflected_float_value>("r", &data->r));
            channels->add_value(std::make_shared<reflected_float_value>("g", &data->g));
            channels->add_value(std::make_shared<reflected_float_value>("b", &data->b));
            channels->add_value(std::make_shared<reflected_float_value>("a", &data->a));
            return channels;
        }
    } // namespace

    reflected_color_value::reflected_color_value(std::string name, const color* data, bool is_polled)
        : basic_reflected_value<color>(std::move(name), data, nullptr, is_polled), _channels(make_channel_object(data))
    {
    }

    reflected_color_value::reflected_color_value(std::string name, color* data, bool is_polled)
        : basic_reflected_value<color>(std::move(name), data, nullptr, is_polled), _channels(make_channel_object(data))
    {
    }

    std::string reflected_color_value::to_string() const
    {
        return get_value().to_hex_string();
    }

    void reflected_color_value::set_from_string(std::string_view text)
    {
        if (const std::optional<color> parsed = color::parse_hex_string(text))
        {
            try_store_value(*parsed);
        }
    }

    reflected_value_item_type reflected_color_value::get_item_type() const
    {
        return reflected_value_item_type::text_entry_box;
    }

    std::shared_ptr<reflected_object> reflected_color_value::get_reflected_object() const
    {
        return _channels;
    }

    std::optional<color> reflected_color_value::get_color() const
    {
        return get_value();
    }
} // namespace velk
