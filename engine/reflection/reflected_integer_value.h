#pragma once

#include "engine/reflection/basic_reflected_value.h"

namespace velk
{
    // A decimal integer in a text entry. Committed text is read from its
    // leading digits (after a "-" for signed values); the rest is ignored.
    // Text without a leading digit, or a number beyond the type's range,
    // changes nothing and runs no callback.
    template <typename T> class reflected_integer_value final : public basic_reflected_value<T>
    {
      public:
        using basic_reflected_value<T>::basic_reflected_value;

        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        reflected_value_item_type get_item_type() const override;
    };

    using reflected_int_value = reflected_integer_value<i32>;
    using reflected_uint_value = reflected_integer_value<u32>;
    using reflected_u64_value = reflected_integer_value<u64>;

    extern template class reflected_integer_value<i32>;
    extern template class reflected_integer_value<u32>;
    extern template class reflected_integer_value<u64>;
} // namespace velk
