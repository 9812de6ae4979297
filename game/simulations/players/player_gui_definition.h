#pragma once

#include "engine/localization/localized_text.h"
#include "engine/rendering/brushes/brush.h"
#include "engine/resources/resource_ptr.h"

#include <string>

namespace velk
{
    class serializer;

    // How the front end, the lobby, the load screen and the HUD present a
    // faction. Not part of the definition's checksum.
    struct player_gui_definition
    {
        std::string hud_skin_name;
        resource_ptr<localized_text> race_name;
        resource_ptr<localized_text> race_description;
        resource_ptr<localized_text> faction_name;
        resource_ptr<localized_text> faction_description;
        resource_ptr<localized_text> no_credit_income_description;
        resource_ptr<brush> faction_icon;
        resource_ptr<brush> load_screen_character_brush;
        resource_ptr<brush> player_slot_plate;
    };

    // "hud_skin_name" and "no_credit_income_description" are left out when
    // empty; the other seven keys are always written.
    void serialize_player_gui_definition(serializer& s, player_gui_definition& definition);
    inline void serialize(serializer& s, player_gui_definition& definition)
    {
        serialize_player_gui_definition(s, definition);
    }
} // namespace velk
