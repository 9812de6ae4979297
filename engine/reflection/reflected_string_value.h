#pragma once

#include "engine/reflection/basic_reflected_value.h"

namespace velk
{
    // A UTF-8 text in a text entry; committed text is stored as it is.
    class reflected_string_value final : public basic_reflected_value<std::string>
    {
      public:
        using basic_reflected_value<std::string>::basic_reflected_value;

        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        reflected_value_item_type get_item_type() const override;
    };
} // namespace velk
