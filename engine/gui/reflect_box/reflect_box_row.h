#pragma once

#include "engine/gui/window.h"
#include "engine/utility/integer_types.h"

#include <memory>
#include <vector>

namespace velk
{
    class reflected_value;
    struct reflect_box_row;

    // The window that shows one row of a property view.
    class reflect_box_row_window : public window
    {
      public:
        reflect_box_row_window(reflect_box_row& row, std::shared_ptr<reflected_value> value);

        reflect_box_row& get_row() const { return _row; }
        const std::shared_ptr<reflected_value>& get_value() const { return _value; }

      private:
        reflect_box_row& _row;
        std::shared_ptr<reflected_value> _value;
    };

    // One line of a property view: a shared reflected value with its row
    // window, whether it is expanded, its parent row and its child rows. The
    // row window is a child of the view's window while the row lives.
    struct reflect_box_row
    {
        reflect_box_row() = default;
        ~reflect_box_row();

        reflect_box_row(const reflect_box_row&) = delete;
        reflect_box_row& operator=(const reflect_box_row&) = delete;

        std::shared_ptr<reflected_value> value;
        std::unique_ptr<reflect_box_row_window> row_window;
        bool is_expanded = false;
        // None at the top.
        reflect_box_row* parent = nullptr;
        std::vector<std::unique_ptr<reflect_box_row>> child_rows;
        // 0 at the top, the parent's depth plus 1 below it.
        u32 depth = 0;
    };

    // A row for the value below the parent row (or at the top without one),
    // expanded as the value asks at first, with its row window added to the
    // parent window.
    std::unique_ptr<reflect_box_row> make_reflect_box_row(window& parent_window, std::shared_ptr<reflected_value> value,
                                                          reflect_box_row* parent_row);
} // namespace velk
