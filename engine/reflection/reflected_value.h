#pragma once

#include "engine/math/color.h"
#include "engine/utility/integer_types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class reflected_object;

    // The editor a property view shows for a value.
    enum class reflected_value_item_type : u32
    {
        none = 0,
        text_entry_box = 1,
        drop_box = 2,
        toggle_button = 3,
    };

    // The text colour of a value's row; the view takes the actual colours
    // from its style, one per entry.
    enum class reflected_value_text_color : u32
    {
        white = 0,
        red = 1,
        green = 2,
        dimmed_white = 3,
        dimmed_red = 4,
        dimmed_green = 5,
    };

    // One named live value as a property view shows it: its text, how it is
    // edited, and the callbacks that run after an edit. Created and held
    // through shared pointers; a value belongs to at most one object.
    //
    // The virtual operations are declared in their fixed slot order.
    class reflected_value
    {
      public:
        using value_changed_callback = std::function<void(reflected_value& value)>;

        // 0
        virtual ~reflected_value();
        // 1: whether the view may edit the value.
        virtual bool is_changable() const;
        // 2
        virtual std::string to_string() const;
        // 3: the text committed in the view's editor.
        virtual void set_from_string(std::string_view text);
        // 4
        virtual reflected_value_item_type get_item_type() const;
        // 5
        virtual reflected_value_text_color get_text_color() const;
        // 6 to 9: the choices of a drop box.
        virtual u64 get_drop_box_item_count() const;
        virtual std::optional<u64> get_drop_box_selected_item_index() const;
        virtual void set_drop_box_selected_item_index(u64 index);
        virtual std::string get_drop_box_item_text(u64 index) const;
        // 10: keeps its place among the operations; every value answers 0
        // and no caller reads it.
        virtual u32 get_reserved_query() const;
        // 11: the toggle button was pressed.
        virtual void toggle();
        // 12: the object shown as the expandable children of this row.
        virtual std::shared_ptr<reflected_object> get_reflected_object() const;
        // 13: a colour swatch, when present.
        virtual std::optional<color> get_color() const;
        // 14, 15
        virtual bool has_browse_button() const;
        virtual void browse();
        // 16: the row of a nested object starts expanded.
        virtual bool is_initially_expanded() const;

        const std::string& get_name() const { return _name; }

        // The view reads the text again on every update and redraws the row
        // when it changed.
        bool is_polled() const { return _is_polled; }

        void add_callback(value_changed_callback callback);

        // The object the value was added to; none before.
        reflected_object* get_parent_object() const { return _parent_object; }

        // While the function answers true the value's text is drawn dimmed.
        void set_is_dimmed_function(std::function<bool()> is_dimmed_function);
        bool is_dimmed() const;

      protected:
        reflected_value(std::string name, bool is_polled);

        reflected_value(const reflected_value&) = delete;
        reflected_value& operator=(const reflected_value&) = delete;

        // Runs the value-changed callbacks in the order they were added.
        void call_callbacks();

        // Dimmed or not: the two shades of a red or green text.
        reflected_value_text_color get_red_or_green_text_color(bool is_green) const;

      private:
        friend class reflected_object;

        // False, after the assertion, when the value already has a parent.
        bool try_set_parent_object(reflected_object* parent);
        void clear_parent_object() { _parent_object = nullptr; }

        std::string _name;
        bool _is_polled = false;
        std::vector<value_changed_callback> _callbacks;
        reflected_object* _parent_object = nullptr;
        std::function<bool()> _is_dimmed_function;
    };
} // namespace velk
