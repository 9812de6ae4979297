#pragma once

#include "engine/gui/layout/window_layout.h"
#include "engine/math/int2.h"
#include "engine/math/rect.h"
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
    class tooltip_builder;
    class window_focus_controller;
    struct build_view_params;

    // Handed to layout_children; a window that placed its children itself
    // says so, and update_children_areas then tells them.
    struct layout_children_params
    {
        bool has_updated_children = false;
    };

    // Given when a window becomes a focus controller.
    struct window_focus_controller_params
    {
        // Tab and Shift+Tab move the focus.
        bool is_keyboard_navigation_enabled = false;
        // An inactive controller has no focused window.
        bool is_active = false;
    };

    // The base of every element of the user interface. Windows form a tree of
    // links they do not own: each window is owned by whoever constructed it,
    // and is removed from its parent before it is destroyed.
    class window
    {
      public:
        using layout_callback = std::function<const window_layout&()>;
        // Answers the visibility for the window's stored flag.
        using is_visible_callback = std::function<bool(bool stored_flag)>;
        using is_enabled_callback = std::function<bool()>;

        explicit window(std::string_view name);
        virtual ~window();

        window(const window&) = delete;
        window& operator=(const window&) = delete;

        const std::string& get_name() const { return _name; }
        // The names from the topmost ancestor down to this window, joined
        // with ".".
        std::string get_full_name() const;

        // The layout callback's layout when one is installed, else the
        // window's own.
        virtual const window_layout& get_layout() const;
        // The window's cell in a grid its parent lays out; a window without
        // one is alerted and sits at (0, 0).
        virtual int2 get_layout_grid_coord() const;
        virtual f32 get_opacity() const { return _opacity; }
        // Adds the window's tooltip lines; none by default.
        virtual void build_tooltip(tooltip_builder& builder, int2 cursor_position);
        // Records the window's drawing; nothing by default.
        virtual void build_view(build_view_params& params);
        // Places the children itself when it wants to; by default it does not.
        virtual void layout_children(layout_children_params& params);
        // Computes the area inside the parent's area from the layout and lays
        // out the children, unless the parent already placed the window.
        virtual void update_area(bool updated_by_parent);

        // Tree. The child goes at index (0 to the child count).
        void add_child(window* child, u64 index);
        void add_child(window* child) { add_child(child, _children.size()); }
        void remove_child(window* child);
        window* try_get_parent() const { return _parent; }
        const std::vector<window*>& get_children() const { return _children; }

        // Layout and placement.
        void set_layout(const window_layout& layout) { _layout = layout; }
        void set_layout_callback(layout_callback callback) { _layout_callback = std::move(callback); }
        void set_layout_grid_coord(std::optional<int2> coord) { _layout_grid_coord = coord; }
        const rect& get_area() const { return _area; }
        void set_area(const rect& area) { _area = area; }
        void update_children_areas();
        // Logs "Refreshing window areas ({}) : {}" with the full name and the
        // reason, then lays out the window's subtree again.
        void refresh_areas(std::string_view reason);

        void set_opacity(f32 opacity);

        // Visibility and enabled state: the callback decides when one is
        // installed, else the stored flag.
        void set_visible(bool value) { _is_visible = value; }
        void set_is_visible_callback(is_visible_callback callback) { _is_visible_callback = std::move(callback); }
        bool is_visible() const;
        void set_enabled(bool value) { _is_enabled = value; }
        void set_is_enabled_callback(is_enabled_callback callback) { _is_enabled_callback = std::move(callback); }
        bool is_enabled() const;
        void set_focusable_ever(bool value) { _is_focusable_ever = value; }
        bool is_focusable_ever() const { return _is_focusable_ever; }
        bool is_focusable() const;

        // Focus. A window becomes a controller before it is linked to a
        // parent.
        void make_focus_controller(const window_focus_controller_params& params);
        bool is_focus_controller() const { return _focus_controller != nullptr; }
        window_focus_controller* get_focus_controller() const { return _focus_controller.get(); }
        // This window when it is a controller, else the nearest ancestor that
        // is one, else null.
        window* find_focus_controller();
        // Of a controller: its focused window, or null while it is inactive
        // or has no focusable window.
        window* get_focused_window() const;
        // Appends, depth first and parents before children, every focusable
        // window of the visible part of the subtree: the tab order.
        void collect_focusable_windows(std::vector<window*>& windows);

        // Adds the window's values for the developer property view: "id",
        // "layout", "area" and the read-only answers "is_focus_controller",
        // "is_focused", "is_visible" and "is_enabled". An edit in the view
        // lays the window's subtree out again.
        void reflect(reflected_object& object);

      private:
        std::string _name;
        window_layout _layout;
        layout_callback _layout_callback;
        std::optional<int2> _layout_grid_coord;
        window* _parent = nullptr;
        std::vector<window*> _children;
        rect _area;
        f32 _opacity = 1.0f;
        bool _is_visible = true;
        is_visible_callback _is_visible_callback;
        bool _is_enabled = true;
        is_enabled_callback _is_enabled_callback;
        bool _is_focusable_ever = false;
        std::unique_ptr<window_focus_controller> _focus_controller;
    };
} // namespace velk
