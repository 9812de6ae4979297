#include "engine/reflection/reflected_string_value.h"

namespace velk
{
    std::string reflected_string_value::to_string() const
    {
        return get_value();
    }

    void reflected_string_value::set_from_string(std::string_view text)
    {
        set_value(std::string(text));
    }

    reflected_value_item_type reflected_string_value::get_item_type() const
    {
        return reflected_value_item_type::text_entry_box;
    }
} // namespace velk
