#include "engine/input/mouse_button.h"

#include "engine/input/input_name_tables.h"

namespace velk
{
    namespace
    {
        using namespace std::string_view_literals;

        constexpr std::array<std::string_view, 5> button_names = {
            "left"sv, "right"sv, "middle"sv, "extra_0"sv, "extra_1"sv,
        };

        constexpr std::array<std::u16string_view, 5> button_display_names = {
            u"MouseLeft"sv, u"MouseRight"sv, u"MouseMiddle"sv, u"MouseExtra0"sv, u"MouseExtra1"sv,
        };
    } // namespace

    std::string_view mouse_button_to_string(mouse_button button)
    {
        return detail::get_name(button_names, button);
    }

    std::u16string_view mouse_button_to_display_string(mouse_button button)
    {
        return detail::get_display_name(button_display_names, button);
    }
} // namespace velk
