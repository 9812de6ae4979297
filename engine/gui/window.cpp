#include "engine/gui/window.h"

#include "engine/collections/collection_functions.h"
#include "engine/gui/window_focus_controller.h"
#include "engine/reflection/reflected_function_value.h"
#include "engine/reflection/reflected_int2_value.h"
#include "engine/reflection/reflected_object.h"
#include "engine/reflection/reflected_string_value.h"
#include "engine/utility/assert.h"

#include <algorithm>
#include <iterator>

namespace velk
{
    window::window(std::string_view name) : _name(name) {}

    window::~window() = default;

    std::string window::get_full_name() const
    {
        if (_parent == nullptr)
        {
            return _name;
        }
        return _parent->get_full_name() + "." + _name;
    }

    const window_layout& window::get_layout() const
    {
        return _layout_callback != nullptr ? _layout_callback() : _layout;
    }

    int2 window::get_layout_grid_coord() const
    {
        if (_layout_grid_coord.has_value())
        {
            return *_layout_grid_coord;
        }
        VELK_ALERT("Missing 'layout_grid_coord' from '{}'", get_full_name());
        return {};
    }

    void window::build_tooltip(tooltip_builder&, int2) {}

    void window::build_view(build_view_params&) {}

    void window::layout_children(layout_children_params& params)
    {
        VELK_ASSERT(!params.has_updated_children);
    }

    void window::update_area(bool updated_by_parent)
    {
        if (updated_by_parent)
        {
            return;
        }
        VELK_ASSERT(_parent != nullptr);
        if (_parent == nullptr)
        {
            return;
        }
        _area = get_layout().compute_area(_parent->get_area());
        update_children_areas();
    }

    void window::add_child(window* child, u64 index)
    {
        // A window linked twice would be walked twice and unlinked once.
        if (!VELK_CHECK(!contains(_children, child)) || !VELK_CHECK(index <= _children.size()) ||
            !VELK_CHECK(child->_parent == nullptr))
        {
            return;
        }
        _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), child);
        child->_parent = this;
    }

    void window::remove_child(window* child)
    {
        remove_value(_children, child);
        if (VELK_CHECK(child->_parent == this))
        {
            child->_parent = nullptr;
        }
    }

    void window::update_children_areas()
    {
        layout_children_params params;
        layout_children(params);
        // A copy: a child's layout may not change the list, but the walk must
        // not break if it does.
        const std::vector<window*> children = _children;
        for (auto iter = children.rbegin(); iter != children.rend(); ++iter)
        {
            (*iter)->update_area(params.has_updated_children);
        }
    }

    void window::refresh_areas(std::string_view reason)
    {
        VELK_LOG("Refreshing window areas ({}) : {}", get_full_name(), reason);
        update_children_areas();
    }

    void window::set_opacity(f32 opacity)
    {
        _opacity = opacity;
        for (window* child : _children)
        {
            child->set_opacity(opacity);
        }
    }

    bool window::is_visible() const
    {
        return _is_visible_callback != nullptr ? _is_visible_callback(_is_visible) : _is_visible;
    }

    bool window::is_enabled() const
    {
        return _is_enabled_callback != nullptr ? _is_enabled_callback() : _is_enabled;
    }

    bool window::is_focusable() const
    {
        return is_visible() && is_enabled() && _is_focusable_ever;
    }

    void window::make_focus_controller(const window_focus_controller_params& params)
    {
        VELK_ASSERT(!is_focus_controller());
        VELK_ASSERT(_parent == nullptr);
        _focus_controller = std::make_unique<window_focus_controller>(*this, params);
    }

    window* window::find_focus_controller()
    {
        for (window* candidate = this; candidate != nullptr; candidate = candidate->_parent)
        {
            if (candidate->is_focus_controller())
            {
                return candidate;
            }
        }
        return nullptr;
    }

    window* window::get_focused_window() const
    {
        VELK_ASSERT(is_focus_controller());
        return _focus_controller != nullptr ? _focus_controller->get_focused_window() : nullptr;
    }

    void window::collect_focusable_windows(std::vector<window*>& windows)
    {
        if (is_focusable())
        {
            windows.push_back(this);
        }
        if (is_visible())
        {
            for (window* child : _children)
            {
                child->collect_focusable_windows(windows);
            }
        }
    }

    void window::reflect(reflected_object& object)
    {
        object.add_value(std::make_shared<reflected_string_value>("id", &std::as_const(_name)));
        object.add_value(window_layout::reflect("layout", get_layout()));
        object.add_value(make_shared_reflected_rect_value("area", &_area));
        object.add_value(
            make_shared_reflected_bool_value("is_focus_controller", [this] { return is_focus_controller(); }));
        object.add_value(make_shared_reflected_bool_value("is_focused", [this] {
            window* const controller = find_focus_controller();
            return controller != nullptr && controller->get_focused_window() == this;
        }));
        object.add_value(make_shared_reflected_bool_value("is_visible", [this] { return is_visible(); }));
        object.add_value(make_shared_reflected_bool_value("is_enabled", [this] { return is_enabled(); }));
        object.set_invalidated_callback([this] { refresh_areas("reflected_object_invalidated"); });
    }
} // namespace velk
