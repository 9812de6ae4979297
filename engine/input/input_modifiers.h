#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The modifier keys held with a key or button: each value is one whole
    // combination, not a set of flags. Files hold modifiers by name.
    enum class input_modifiers : u32
    {
        none,
        alt,
        ctrl,
        shift,
        shift_alt,
        ctrl_alt,
        ctrl_shift,
        ctrl_shift_alt,
        count,
    };

    // The combination's name ("none", "ctrl_shift"); count asserts and gives
    // "???", larger values give an empty text.
    std::string_view input_modifiers_to_string(input_modifiers modifiers);

    // The combination for players ("Ctrl+Shift"; empty for none); count
    // asserts and gives "???", as do larger values.
    std::u16string_view input_modifiers_to_display_string(input_modifiers modifiers);

    // The name by which the serializer reads and writes modifiers.
    inline std::string_view to_string(input_modifiers modifiers)
    {
        return input_modifiers_to_string(modifiers);
    }
} // namespace velk
