#pragma once

#include "engine/collections/inplace_vector.h"
#include "engine/localization/localized_text.h"
#include "engine/resources/resource_id.h"
#include "engine/resources/resource_ptr.h"
#include "game/uniforms/uniforms.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velk
{
    inline constexpr std::size_t max_player_race_count = 10;

    // A race: the shared presentation of the factions that name it.
    struct player_race_definition
    {
        std::string name;
        resource_ptr<localized_text> localized_name;
        // Picked by a player's portrait and icon indices, modulo their counts.
        std::vector<resource_id> portraits;
        std::vector<resource_id> icons;

        // None when the race has no portraits; else the one at the index
        // modulo their count.
        const resource_id* get_portrait(u64 index) const;
        const resource_id* get_icon(u64 index) const;
    };

    // "name", "localized_name", then "portraits" and "icons" (each left out
    // when empty).
    void serialize(serializer& s, player_race_definition& race);

    // The uniforms group "player_race": at most ten races, merged from the
    // game's file and every mod's patch.
    class player_race_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return false; }
        bool should_load_with_patches() const override { return true; }
        // "overwrite_races" and "races" by the patch merge rule; a race past
        // the tenth is reported and dropped.
        void serialize_patch(serializer& s) override;
        void reset_for_patches() override { races.clear(); }
        // The group takes no part in the uniforms checksum.
        void make_checksum(u32& checksum) const override { checksum = 0; }

        // The first race of that name, none without one.
        std::optional<u64> find_race_index(std::string_view name) const;

        inplace_vector<player_race_definition, max_player_race_count> races;
    };
} // namespace velk
