#pragma once

#include "engine/reflection/basic_reflected_value.h"
#include "engine/strings/to_string.h"

namespace velk
{
    // A float in a text entry, written with the value's number format.
    // Committed text is read from the decimal number at its start ("inf" and
    // "nan" spellings included); text that does not start with one changes
    // nothing and runs no callback.
    class reflected_float_value final : public basic_reflected_value<f32>
    {
      public:
        reflected_float_value(std::string name, const f32* data, setter_function setter = nullptr,
                              bool is_polled = false, to_string_params format = {});
        reflected_float_value(std::string name, f32* data, setter_function setter = nullptr, bool is_polled = false,
                              to_string_params format = {});

        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        reflected_value_item_type get_item_type() const override;

      private:
        to_string_params _format;
    };
} // namespace velk
