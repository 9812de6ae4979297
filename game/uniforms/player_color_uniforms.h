#pragma once

#include "engine/math/color.h"
#include "engine/resources/resource_ptr.h"
#include "game/simulations/players/colors/player_color_group.h"
#include "game/uniforms/uniforms.h"

#include <array>
#include <vector>

namespace velk
{
    // The uniforms group "player_color": the colour groups playable players
    // pick from, the colours of units without a player, those of alliance
    // relationships and the minimal team colour. Replaced whole by a mod's
    // file; no validation and no part in the uniforms checksum.
    class player_color_uniforms final : public uniforms
    {
      public:
        // Indexed self, ally, enemy, none.
        static constexpr std::size_t relationship_count = 4;

        bool affects_simulation() const override { return false; }
        void make_checksum(u32& checksum) const override { checksum = 0; }
        // "null_player_colors", "minimal_team_color_primary_color",
        // "player_alliance_relationship_colors" ("self", "ally", "enemy",
        // "none"), "playable_player_color_groups".
        void serialize(serializer& s) override;

        // The null-player colours and each relationship's colours from their
        // groups (mesh colour 0); a group that is not set leaves its colours
        // as they were. The colour group factory must be installed.
        void resolve_colors();
        // Resolves the colours once the colour group factory is installed.
        void refresh_resources() override;

        const player_colors& get_null_player_colors() const { return _null_player_colors; }
        const player_colors& get_relationship_colors(std::size_t relationship) const
        {
            return _relationship_colors.at(relationship);
        }
        const color& get_minimal_team_color_primary_color() const { return _minimal_team_color_primary_color; }
        const std::vector<resource_ptr<player_color_group>>& get_playable_player_color_groups() const
        {
            return _playable_player_color_groups;
        }

      private:
        resource_ptr<player_color_group> _null_player_colors_group;
        color _minimal_team_color_primary_color;
        std::array<resource_ptr<player_color_group>, relationship_count> _relationship_color_groups;
        std::vector<resource_ptr<player_color_group>> _playable_player_color_groups;

        player_colors _null_player_colors{};
        std::array<player_colors, relationship_count> _relationship_colors{};
    };
} // namespace velk
