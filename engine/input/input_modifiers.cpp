#include "engine/input/input_modifiers.h"

#include "engine/input/input_name_tables.h"

namespace velk
{
    namespace
    {
        using namespace std::string_view_literals;

        constexpr std::array<std::string_view, 8> modifiers_names = {
            "none"sv, "alt"sv, "ctrl"sv, "shift"sv, "shift_alt"sv, "ctrl_alt"sv, "ctrl_shift"sv, "ctrl_shift_alt"sv,
        };

        constexpr std::array<std::u16string_view, 8> modifiers_display_names = {
            u""sv, u"Alt"sv, u"Ctrl"sv, u"Shift"sv, u"Shift+Alt"sv, u"Ctrl+Alt"sv, u"Ctrl+Shift"sv, u"Ctrl+Shift+Alt"sv,
        };
    } // namespace

    std::string_view input_modifiers_to_string(input_modifiers modifiers)
    {
        return detail::get_name(modifiers_names, modifiers);
    }

    std::u16string_view input_modifiers_to_display_string(input_modifiers modifiers)
    {
        return detail::get_display_name(modifiers_display_names, modifiers);
    }
} // namespace velk
