#pragma once

#include "engine/math/color.h"
#include "engine/resources/resource.h"

#include <array>
#include <optional>
#include <vector>

namespace velk
{
    class serializer;

    // One pair of primary and secondary colours a player's units wear.
    struct player_mesh_colors
    {
        color primary;
        color primary_emissive;
        color secondary;
        color secondary_emissive;
    };

    void serialize(serializer& s, player_mesh_colors& colors);

    // A colour group players pick in the lobby (a ".player_color_group" file
    // in "player_colors", read by player_color_group_factory).
    class player_color_group : public resource
    {
      public:
        color user_interface_color;
        std::optional<color> pip_color;
        color main_view_planet_background_color;
        std::vector<player_mesh_colors> mesh_colors;
        // The file the group was read from (empty when none).
        resource_address source_address;
    };

    // "user_interface_color", "pip_color" (when set),
    // "main_view_planet_background_color", "mesh_colors"; colours as hex text.
    void serialize(serializer& s, player_color_group& group);

    // A player's eight colours: interface, pip, planet background, then the
    // chosen mesh colours' primary, primary emissive, secondary, secondary
    // emissive and the primary in linear light.
    using player_colors = std::array<color, 8>;

    // The colours of the group with the mesh colours at the index modulo
    // their count; without mesh colours the last five stay zero.
    player_colors make_player_colors(const player_color_group& group, u64 index);
} // namespace velk
