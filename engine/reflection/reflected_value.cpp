#include "engine/reflection/reflected_value.h"

#include "engine/utility/assert.h"

namespace velk
{
    reflected_value::reflected_value(std::string name, bool is_polled) : _name(std::move(name)), _is_polled(is_polled)
    {
    }

    reflected_value::~reflected_value() = default;

    bool reflected_value::is_changable() const
    {
        return false;
    }

    std::string reflected_value::to_string() const
    {
        return {};
    }

    void reflected_value::set_from_string(std::string_view)
    {
        VELK_ASSERT(false);
    }

    reflected_value_item_type reflected_value::get_item_type() const
    {
        return reflected_value_item_type::none;
    }

    reflected_value_text_color reflected_value::get_text_color() const
    {
        return is_dimmed() ? reflected_value_text_color::dimmed_white : reflected_value_text_color::white;
    }

    u64 reflected_value::get_drop_box_item_count() const
    {
        VELK_ASSERT(false);
        return 0;
    }

    std::optional<u64> reflected_value::get_drop_box_selected_item_index() const
    {
        VELK_ASSERT(false);
        return std::nullopt;
    }

    void reflected_value::set_drop_box_selected_item_index(u64)
    {
        VELK_ASSERT(false);
    }

    std::string reflected_value::get_drop_box_item_text(u64) const
    {
        VELK_ASSERT(false);
        return {};
    }

    u32 reflected_value::get_reserved_query() const
    {
        return 0;
    }

    void reflected_value::toggle()
    {
        VELK_ASSERT(false);
    }

    std::shared_ptr<reflected_object> reflected_value::get_reflected_object() const
    {
        return nullptr;
    }

    std::optional<color> reflected_value::get_color() const
    {
        return std::nullopt;
    }

    bool reflected_value::has_browse_button() const
    {
        return false;
    }

    void reflected_value::browse()
    {
        VELK_ASSERT(false);
    }

    bool reflected_value::is_initially_expanded() const
    {
        return false;
    }

    void reflected_value::add_callback(value_changed_callback callback)
    {
        if (!VELK_CHECK(callback != nullptr))
        {
            return;
        }
        _callbacks.push_back(std::move(callback));
    }

    void reflected_value::set_is_dimmed_function(std::function<bool()> is_dimmed_function)
    {
        _is_dimmed_function = std::move(is_dimmed_function);
    }

    bool reflected_value::is_dimmed() const
    {
        return _is_dimmed_function != nullptr && _is_dimmed_function();
    }

    void reflected_value::call_callbacks()
    {
        // By index and through a copy: a callback may add further callbacks.
        for (u64 i = 0; i < _callbacks.size(); ++i)
        {
            const value_changed_callback callback = _callbacks[i];
            callback(*this);
        }
    }

    reflected_value_text_color reflected_value::get_red_or_green_text_color(bool is_green) const
    {
        if (is_dimmed())
        {
            return is_green ? reflected_value_text_color::dimmed_green : reflected_value_text_color::dimmed_red;
        }
        return is_green ? reflected_value_text_color::green : reflected_value_text_color::red;
    }

    bool reflected_value::try_set_parent_object(reflected_object* parent)
    {
        if (!VELK_CHECK(_parent_object == nullptr))
        {
            return false;
        }
        _parent_object = parent;
        return true;
    }
} // namespace velk
