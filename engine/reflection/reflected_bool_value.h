#pragma once

#include "engine/reflection/basic_reflected_value.h"

namespace velk
{
    // A bool shown as a toggle button, in red for false and green for true.
    class reflected_bool_value final : public basic_reflected_value<bool>
    {
      public:
        using basic_reflected_value<bool>::basic_reflected_value;

        std::string to_string() const override;
        reflected_value_item_type get_item_type() const override;
        reflected_value_text_color get_text_color() const override;
        // Writes the negation.
        void toggle() override;
    };
} // namespace velk
