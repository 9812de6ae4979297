#include "engine/input/input_bindings.h"

namespace velk
{
    namespace
    {
        template <typename Text, typename TextOf>
        Text join_binding_texts(const input_bindings& bindings, const Text& separator, TextOf text_of)
        {
            Text text;
            for (const input_binding& binding : bindings)
            {
                if (&binding != &bindings.front())
                {
                    text += separator;
                }
                text += text_of(binding);
            }
            return text;
        }
    } // namespace

    input_bindings input_bindings::none()
    {
        return {};
    }

    input_bindings input_bindings::from_keyboard_key(keyboard_key key)
    {
        return {input_binding::from_keyboard_key(key)};
    }

    input_bindings input_bindings::from_keyboard_key_with_modifiers(keyboard_key key, input_modifiers modifiers)
    {
        return {input_binding{modifiers, key, std::nullopt}};
    }

    input_bindings input_bindings::from_two(const input_binding& first, const input_binding& second)
    {
        return {first, second};
    }

    std::u16string input_bindings::to_display_string() const
    {
        return join_binding_texts(*this, std::u16string(u", "),
                                  [](const input_binding& binding) { return binding.to_display_string(); });
    }

    std::string input_bindings::to_string() const
    {
        return join_binding_texts(*this, std::string(", "),
                                  [](const input_binding& binding) { return binding.to_string(); });
    }
} // namespace velk
