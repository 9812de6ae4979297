#pragma once

#include "engine/localization/localized_text.h"
#include "engine/rendering/brushes/brush.h"
#include "engine/resources/resource_ptr.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;

    // One line of the victory dialog: a status and a phrase.
    struct player_victory_state_data
    {
        resource_ptr<localized_text> status;
        resource_ptr<localized_text> phrase;
    };

    // "status", "phrase".
    void serialize_player_victory_state_data(serializer& s, player_victory_state_data& data);

    // The pictures and lines the victory dialog picks from for one victory
    // type, won or lost.
    struct player_victory_type_gui_definition
    {
        std::vector<resource_ptr<brush>> won_pictures;
        std::vector<player_victory_state_data> won_texts;
        std::vector<resource_ptr<brush>> lost_pictures;
        std::vector<player_victory_state_data> lost_texts;
    };

    inline constexpr std::size_t player_victory_gui_type_count = 4;

    // The victory type names in order: "military", "home_planet",
    // "diplomatic", "colonization".
    inline constexpr std::array<std::string_view, player_victory_gui_type_count> player_victory_gui_type_names = {
        "military", "home_planet", "diplomatic", "colonization"};

    // The "victory_gui" part of a player definition: one record per victory
    // type, in type order.
    struct player_victory_gui_definition
    {
        std::array<player_victory_type_gui_definition, player_victory_gui_type_count> types;
    };

    // "types", an object with the four type names in order, each with
    // "won_pictures", "won_texts", "lost_pictures" and "lost_texts".
    void serialize_player_victory_definition(serializer& s, player_victory_gui_definition& definition);
    inline void serialize(serializer& s, player_victory_gui_definition& definition)
    {
        serialize_player_victory_definition(s, definition);
    }

    // The schema of "victory_gui": the object with the required object
    // property "types".
    json_schema_property make_json_schema_player_victory_definition();
    // "types": one object property per victory type name, in type order.
    json_schema_property make_json_schema_player_victory_types();
    // One type's record: "won_pictures" and "lost_pictures" (arrays of
    // references to the shared "brush_ptr"), "won_texts" and "lost_texts"
    // (arrays of the state data object).
    json_schema_property make_json_schema_player_victory_type_gui();
    // {"status", "phrase"}, both required strings.
    json_schema_property make_json_schema_player_victory_state_data();

    // Each of the four lists of every type must hold an entry: "'{}' must be
    // > 0" with the list's key, once per empty list.
    std::vector<std::string> validate_player_victory_gui_definition(const player_victory_gui_definition& definition);
} // namespace velk
