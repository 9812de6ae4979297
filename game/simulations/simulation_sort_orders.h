#pragma once

// The orders in which the simulation puts collections that were filled in
// an order that depends on thread timing or hashing, or whose order decides
// which element acts first. Every key is completed to a total order: what
// the key leaves equal is settled by staging order (a stable sort) for
// releases, else by entity id, player index or slot index, never by what an
// unstable sort happens to leave.

#include "engine/utility/integer_types.h"
#include "game/simulations/players/player_index.h"

#include <functional>
#include <vector>

namespace velk
{
    class unit;

    // The order in which staged units are released: 0 ordinary units, 1
    // planets, 2 fleets, 3 phase lanes, 4 gravity wells, 5 units whose
    // definition has a rally point (the first rule that matches, from 5
    // down).
    u32 get_unit_release_rank(const unit& released);
    // By release rank ascending; units of one rank keep their staging order.
    void sort_units_for_release(std::vector<unit*>& units);

    // By entity id ascending (the players of the second AI pass, the units
    // of a grid cell).
    void sort_units_by_entity_id(std::vector<unit*>& units);

    // One player's culture rate in a gravity well.
    struct culture_rate_entry
    {
        player_index player;
        f32 rate = 0.f;
    };
    // Rate descending; among equal rates the well's dominant culture player
    // (when it has one) first, the others by player index ascending.
    void sort_culture_rates(std::vector<culture_rate_entry>& rates, player_index dominant_player);

    // The given player first (none when no player is given), the others by
    // pip count descending, equal counts by player index ascending.
    void sort_pip_group_players(std::vector<player_index>& players, player_index given_player,
                                const std::function<u32(player_index)>& get_pip_count);

    // One planet-bonus item slot as its sort sees it.
    struct planet_bonus_slot_key
    {
        u32 slot_index = 0;
        bool is_occupied = false;
        // The item's "required_surveying_level"; the invalid value
        // (2147483647) when it has none, which counts as 0.
        i32 required_surveying_level = 0;
    };
    // Occupied slots before empty ones, occupied ones by surveying level
    // ascending, then by slot index.
    void sort_planet_bonus_slots(std::vector<planet_bonus_slot_key>& slots);

    // Formation members in the leader's well: angle_dist_to_charge
    // ascending, equal values by entity id.
    struct formation_member_key
    {
        unit* member = nullptr;
        f32 angle_dist_to_charge = 0.f;
    };
    void sort_formation_members(std::vector<formation_member_key>& members);

    // The spatial sweep list of a gravity well: the bounding-box minimum on
    // the sweep axis ascending, then entity id, a strict total order. The
    // parallel form uses the parallel sort from 500 units on; every form
    // gives the same list.
    void sort_units_by_min_dimension(std::vector<unit*>& units, const std::function<f64(const unit&)>& get_min,
                                     bool is_parallel);
    inline constexpr u64 parallel_sweep_sort_min_unit_count = 500;
} // namespace velk
