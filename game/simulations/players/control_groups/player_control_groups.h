#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/entities/entity.h"

#include <array>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;

    inline constexpr std::size_t player_control_group_count = 10;

    // A player's ten numbered groups of units.
    class player_control_groups
    {
      public:
        struct group
        {
            std::vector<unit*> units;
        };

        explicit player_control_groups(player* this_player) : _this_player(this_player) {}
        // Every group must be empty.
        ~player_control_groups();

        player_control_groups(const player_control_groups&) = delete;
        player_control_groups& operator=(const player_control_groups&) = delete;

        // Sets the group to the units of the ids that exist, once each, in
        // order: the units leaving are unlinked from the player, those
        // joining linked. The change comes from a peer: a group index of
        // none or 10 or more does nothing.
        void apply_change(simulation& simulation, named_integral<u64> group_index,
                          const std::vector<entity_id>& unit_ids);
        // A unit died or left the game: it leaves every group, unlinked once per group.
        void remove_unit(simulation& simulation, unit& lost);
        // After a read: links every unit of the groups to the player again
        // (units do not save their links).
        void relink_loaded_units();

        const std::array<group, player_control_group_count>& get_groups() const { return _groups; }

        // "groups": ten objects with "units" (ids).
        friend void serialize(serializer& s, player_control_groups& groups);
        // Empties every group without touching the units (teardown, once
        // every unit has left them, and discarded reads).
        void clear();
        u32 make_checksum() const;

      private:
        player* _this_player;
        std::array<group, player_control_group_count> _groups;
    };

    // "units" (ids).
    void serialize(serializer& s, player_control_groups::group& group);
    void serialize(serializer& s, player_control_groups& groups);
} // namespace velk
