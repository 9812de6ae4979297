#include "engine/reflection/reflected_path_value.h"

#include "engine/io/filesystem_helpers.h"

namespace velk
{
    std::string reflected_path_value::to_string() const
    {
        return path_to_utf8(get_value());
    }

    void reflected_path_value::set_from_string(std::string_view text)
    {
        set_value(std::filesystem::path(std::u8string(text.begin(), text.end())));
    }

    reflected_value_item_type reflected_path_value::get_item_type() const
    {
        return reflected_value_item_type::text_entry_box;
    }
} // namespace velk
