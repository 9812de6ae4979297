#pragma once

#include "engine/reflection/basic_reflected_value.h"
#include "engine/serialization/enum_names.h"

#include <string>

namespace velk
{
    namespace detail
    {
        // Outside the class, where the value's own name function is found.
        template <named_enum E> std::string reflected_enum_name(E value)
        {
            return std::string(to_string(value));
        }
    } // namespace detail

    // An enumeration with a name table, shown as a drop box of its names in
    // value order.
    template <named_enum E> class reflected_enum_value final : public basic_reflected_value<E>
    {
      public:
        using basic_reflected_value<E>::basic_reflected_value;

        std::string to_string() const override { return detail::reflected_enum_name(this->get_value()); }

        reflected_value_item_type get_item_type() const override { return reflected_value_item_type::drop_box; }

        u64 get_drop_box_item_count() const override { return get_enum_size<E>(); }

        std::optional<u64> get_drop_box_selected_item_index() const override
        {
            return static_cast<u64>(this->get_value());
        }

        void set_drop_box_selected_item_index(u64 index) override
        {
            if (VELK_CHECK(index < get_enum_size<E>()))
            {
                this->set_value(static_cast<E>(index));
            }
        }

        std::string get_drop_box_item_text(u64 index) const override
        {
            if (!VELK_CHECK(index < get_enum_size<E>()))
            {
                return {};
            }
            return detail::reflected_enum_name(static_cast<E>(index));
        }
    };
} // namespace velk
