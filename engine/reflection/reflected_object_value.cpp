#include "engine/reflection/reflected_object_value.h"

#include "engine/reflection/reflected_object.h"
#include "engine/utility/assert.h"

namespace velk
{
    reflected_object_value::reflected_object_value(std::string name, std::shared_ptr<reflected_object> object,
                                                   text_getter getter, text_parser parser, bool is_initially_expanded,
                                                   bool is_polled)
        : reflected_value(std::move(name), is_polled), _object(std::move(object)), _text_getter(std::move(getter)),
          _text_parser(std::move(parser)), _is_initially_expanded(is_initially_expanded),
          _invalidation_link(std::make_shared<invalidation_link>(invalidation_link{this}))
    {
        if (!VELK_CHECK(_object != nullptr))
        {
            _object = std::make_shared<reflected_object>();
        }
        // Invalidation climbs to the top-level object, whose owner reacts.
        _object->set_invalidated_callback([link = _invalidation_link] {
            if (link->value == nullptr)
            {
                return;
            }
            if (reflected_object* holder = link->value->get_parent_object())
            {
                holder->invalidate();
            }
        });
    }

    reflected_object_value::~reflected_object_value()
    {
        _invalidation_link->value = nullptr;
    }

    bool reflected_object_value::is_changable() const
    {
        return _text_parser != nullptr;
    }

    std::string reflected_object_value::to_string() const
    {
        return _text_getter != nullptr ? _text_getter() : std::string();
    }

    void reflected_object_value::set_from_string(std::string_view text)
    {
        if (_text_parser == nullptr)
        {
            reflected_value::set_from_string(text);
            return;
        }
        if (_text_parser(text))
        {
            call_callbacks();
        }
    }

    reflected_value_item_type reflected_object_value::get_item_type() const
    {
        return reflected_value_item_type::text_entry_box;
    }

    std::shared_ptr<reflected_object> reflected_object_value::get_reflected_object() const
    {
        return _object;
    }

    bool reflected_object_value::is_initially_expanded() const
    {
        return _is_initially_expanded;
    }

    std::shared_ptr<reflected_value> make_shared_reflected_object_value(std::string name,
                                                                        std::shared_ptr<reflected_object> object)
    {
        return std::make_shared<reflected_object_value>(std::move(name), std::move(object));
    }

    std::shared_ptr<reflected_value> make_shared_reflected_object_value_with_flag(
        std::string name, std::shared_ptr<reflected_object> object, bool is_initially_expanded)
    {
        return std::make_shared<reflected_object_value>(std::move(name), std::move(object), nullptr, nullptr,
                                                        is_initially_expanded);
    }

    std::shared_ptr<reflected_value> make_shared_reflected_object_value_with_text(
        std::string name, std::shared_ptr<reflected_object> object, reflected_object_value::text_getter getter)
    {
        return std::make_shared<reflected_object_value>(std::move(name), std::move(object), std::move(getter));
    }

    std::shared_ptr<reflected_value> make_shared_reflected_object_value_with_text_and_parser(
        std::string name, std::shared_ptr<reflected_object> object, reflected_object_value::text_getter getter,
        reflected_object_value::text_parser parser)
    {
        return std::make_shared<reflected_object_value>(std::move(name), std::move(object), std::move(getter),
                                                        std::move(parser));
    }

    std::shared_ptr<reflected_value> make_shared_reflected_object_value_with_text_and_flag(
        std::string name, std::shared_ptr<reflected_object> object, reflected_object_value::text_getter getter,
        bool is_polled)
    {
        return std::make_shared<reflected_object_value>(std::move(name), std::move(object), std::move(getter), nullptr,
                                                        false, is_polled);
    }
} // namespace velk
