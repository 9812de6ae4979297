#include "game/simulations/players/player_gui_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/players/serialize_player_plain.h"

namespace velk
{
    void serialize_player_gui_definition(serializer& s, player_gui_definition& definition)
    {
        serialize_string_with_default(s, "hud_skin_name", definition.hud_skin_name, {});
        serialize_player_plain(s, "race_name",
                               [&](serializer& s, std::string_view key) { serialize(s, key, definition.race_name); });
        serialize_player_plain(s, "race_description", [&](serializer& s, std::string_view key) {
            serialize(s, key, definition.race_description);
        });
        serialize_player_plain(s, "faction_name", [&](serializer& s, std::string_view key) {
            serialize(s, key, definition.faction_name);
        });
        serialize_player_plain(s, "faction_description", [&](serializer& s, std::string_view key) {
            serialize(s, key, definition.faction_description);
        });
        serialize_resource_ptr_with_default(s, "no_credit_income_description", definition.no_credit_income_description,
                                            "");
        serialize_player_plain(s, "faction_icon", [&](serializer& s, std::string_view key) {
            serialize(s, key, definition.faction_icon);
        });
        serialize_player_plain(s, "load_screen_character_brush", [&](serializer& s, std::string_view key) {
            serialize(s, key, definition.load_screen_character_brush);
        });
        serialize_player_plain(s, "player_slot_plate", [&](serializer& s, std::string_view key) {
            serialize(s, key, definition.player_slot_plate);
        });
    }
} // namespace velk
