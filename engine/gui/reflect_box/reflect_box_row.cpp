#include "engine/gui/reflect_box/reflect_box_row.h"

#include "engine/reflection/reflected_value.h"

namespace velk
{
    reflect_box_row_window::reflect_box_row_window(reflect_box_row& row, std::shared_ptr<reflected_value> value)
        : window(value->get_name()), _row(row), _value(std::move(value))
    {
    }

    reflect_box_row::~reflect_box_row()
    {
        if (row_window != nullptr)
        {
            if (window* const parent = row_window->try_get_parent())
            {
                parent->remove_child(row_window.get());
            }
        }
    }

    std::unique_ptr<reflect_box_row> make_reflect_box_row(window& parent_window, std::shared_ptr<reflected_value> value,
                                                          reflect_box_row* parent_row)
    {
        auto row = std::make_unique<reflect_box_row>();
        row->value = value;
        row->is_expanded = value->is_initially_expanded();
        row->parent = parent_row;
        row->depth = parent_row != nullptr ? parent_row->depth + 1 : 0;
        row->row_window = std::make_unique<reflect_box_row_window>(*row, std::move(value));
        parent_window.add_child(row->row_window.get());
        return row;
    }
} // namespace velk
