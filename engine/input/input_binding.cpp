#include "engine/input/input_binding.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    namespace
    {
        // The text of a binding in either form, from the name functions of
        // that form.
        template <typename Text, typename ModifiersName, typename KeyName, typename ButtonName>
        Text make_binding_text(const input_binding& binding, ModifiersName modifiers_name, KeyName key_name,
                               ButtonName button_name, typename Text::value_type plus, const Text& unknown)
        {
            Text text;
            if (binding.modifiers != input_modifiers::none)
            {
                text += modifiers_name(binding.modifiers);
                text += plus;
            }
            if (binding.keyboard_key.has_value())
            {
                text += key_name(*binding.keyboard_key);
            }
            else if (binding.mouse_button.has_value())
            {
                text += button_name(*binding.mouse_button);
            }
            else
            {
                text += unknown;
            }
            return text;
        }

        // A name under a key that may be absent. Unlike a plain optional, a
        // name that names no value leaves it empty instead of holding the
        // enumeration's first value, so an unknown key in a file never binds
        // a real one.
        template <typename E> void serialize_optional_name(serializer& s, std::string_view key, std::optional<E>& value)
        {
            if (!s.is_reading())
            {
                serialize_optional(s, key, value);
                return;
            }
            bool is_present = false;
            s.get_reader().read_presence(key, is_present);
            value.reset();
            E read_value{};
            if (is_present && serialize_enum_by_name(s, key, read_value))
            {
                value = read_value;
            }
        }
    } // namespace

    input_binding input_binding::from_keyboard_key(velk::keyboard_key key)
    {
        return {input_modifiers::none, key, std::nullopt};
    }

    std::u16string input_binding::to_display_string() const
    {
        return make_binding_text(*this, &input_modifiers_to_display_string, &keyboard_key_to_display_string,
                                 &mouse_button_to_display_string, u'+', std::u16string(u"???"));
    }

    std::string input_binding::to_string() const
    {
        return make_binding_text(*this, &input_modifiers_to_string, &keyboard_key_to_string, &mouse_button_to_string,
                                 '+', std::string("???"));
    }

    void serialize(serializer& s, input_binding& binding)
    {
        serialize_with_default(s, "modifiers", binding.modifiers, input_modifiers::none);
        serialize_optional_name(s, "keyboard_key", binding.keyboard_key);
        serialize_optional_name(s, "mouse_button", binding.mouse_button);
    }
} // namespace velk
