#include "engine/reflection/reflected_bool_value.h"

namespace velk
{
    std::string reflected_bool_value::to_string() const
    {
        return get_value() ? "true" : "false";
    }

    reflected_value_item_type reflected_bool_value::get_item_type() const
    {
        return reflected_value_item_type::toggle_button;
    }

    reflected_value_text_color reflected_bool_value::get_text_color() const
    {
        return get_red_or_green_text_color(get_value());
    }

    void reflected_bool_value::toggle()
    {
        set_value(!get_value());
    }
} // namespace velk
