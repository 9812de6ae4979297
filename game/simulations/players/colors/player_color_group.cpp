#include "game/simulations/players/colors/player_color_group.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_color.h"

namespace velk
{
    void serialize(serializer& s, player_mesh_colors& colors)
    {
        serialize_color(s, "primary", colors.primary);
        serialize_color(s, "primary_emissive", colors.primary_emissive);
        serialize_color(s, "secondary", colors.secondary);
        serialize_color(s, "secondary_emissive", colors.secondary_emissive);
    }

    void serialize(serializer& s, player_color_group& group)
    {
        serialize_color(s, "user_interface_color", group.user_interface_color);
        detail::serialize_optional_using(
            s, "pip_color", group.pip_color,
            [](serializer& s, std::string_view key, color& value) { serialize_color(s, key, value); });
        serialize_color(s, "main_view_planet_background_color", group.main_view_planet_background_color);
        serialize_optional_vector(s, "mesh_colors", group.mesh_colors);
    }

    player_colors make_player_colors(const player_color_group& group, u64 index)
    {
        player_colors colors{};
        colors[0] = group.user_interface_color;
        colors[1] = group.pip_color.value_or(group.user_interface_color);
        colors[2] = group.main_view_planet_background_color;
        if (!group.mesh_colors.empty())
        {
            const player_mesh_colors& mesh =
                group.mesh_colors[static_cast<std::size_t>(index % group.mesh_colors.size())];
            colors[3] = mesh.primary;
            colors[4] = mesh.primary_emissive;
            colors[5] = mesh.secondary;
            colors[6] = mesh.secondary_emissive;
            colors[7] = color{srgb_to_linear_approx(mesh.primary.r), srgb_to_linear_approx(mesh.primary.g),
                              srgb_to_linear_approx(mesh.primary.b), mesh.primary.a};
        }
        return colors;
    }
} // namespace velk
