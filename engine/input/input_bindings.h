#pragma once

#include "engine/input/input_binding.h"

#include <string>
#include <vector>

namespace velk
{
    // The bindings of one input action, in slot order. Travels as an array of
    // binding objects wherever the serializer takes a vector.
    class input_bindings : public std::vector<input_binding>
    {
      public:
        using std::vector<input_binding>::vector;

        static input_bindings none();
        static input_bindings from_keyboard_key(keyboard_key key);
        static input_bindings from_keyboard_key_with_modifiers(keyboard_key key, input_modifiers modifiers);
        static input_bindings from_two(const input_binding& first, const input_binding& second);

        // The bindings' display texts joined by ", "; empty for no binding.
        std::u16string to_display_string() const;

        // The bindings' log texts joined by ", " ("ctrl+s, f5").
        std::string to_string() const;
    };
} // namespace velk
