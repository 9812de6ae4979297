#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/queries/simulation_query_status.h"

namespace velk
{
    class ability;
    class player;
    class simulation;
    class unit;

    // Whether a player can raise an ability of a unit by one level.
    struct increase_ability_level_query
    {
        bool is_owner_player = false;
        bool has_internal_level_source = false;
        bool is_at_max_level = false;
        // 255 for none.
        u8 owner_unit_level = 255;
        u8 required_unit_level = 255;
        bool has_unspent_ability_points = false;

        // The first failing rule: not the owner's player, no internal level
        // source, at its highest level, an owner without levels, an owner
        // below the required level, no unspent points; else ok.
        simulation_query_status get_status() const;
    };

    // The query for the ability carried by the owner unit; the player owns
    // the ability when it owns the unit (none owns nothing).
    increase_ability_level_query get_increase_ability_level_query(const ability& raised, const unit& owner_unit,
                                                                  const player* asking_player);

    // When the query is ok, the level rises by one (0 from none) and the
    // owner unit spends one unspent point. Answers the query.
    increase_ability_level_query try_increase_ability_level(simulation& simulation, ability& raised, unit& owner_unit,
                                                            const player* asking_player);

    // Whether the unit's abilities take unspent points: one of them has an
    // internal level source and the unit is no special operation unit.
    bool has_internal_level_ability(const unit& owner_unit);
} // namespace velk
