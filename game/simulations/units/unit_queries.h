#pragma once

#include "engine/math/float3.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/core/double3.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/units/phase_lanes/phase_lane_type.h"
#include "game/simulations/units/sounds/unit_dialogue_emotion_type.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velk
{
    class attackable_unit_grid;
    class simulation;
    class unit;
    class unit_definition;
    struct destination;

    // Questions about a unit that change nothing; all of them may run in
    // parallel passes.

    enum class unit_operational_status : u32
    {
        not_operational = 0,
        operational = 1,
        operational_in_future = 2,
    };

    // The unit itself when it is a gravity well, else its current well.
    unit* get_gravity_well(const unit* of);
    unit* get_gravity_well_primary_fixture(const unit* of);
    // The primary fixture when it is a planet.
    unit* get_gravity_well_primary_planet(const unit* of);
    bool is_primary_fixture(const unit* of);

    // Whether the player sees the unit: the invalid index always does, an
    // index without a player never.
    bool is_unit_detected_by_player(simulation& simulation, const unit& of, player_index index);

    unit_operational_status get_unit_operational_status(const unit& of, bool ignore_crippled);

    // Directions are empty when the two positions are closer than 1e-6.
    std::optional<float3> get_direction_to(const unit& from, const unit& to);
    std::optional<float3> get_direction_to_destination(const double3& from, const destination& to);
    f32 get_distance_to(const unit& from, const unit& to);
    f32 get_distance_squared_to(const unit& from, const unit& to);
    f32 get_planar_distance_to(const unit& from, const unit& to);
    f32 get_edge_distance_to_position(const unit& from, const double3& position);
    f32 get_distance_to_destination(const unit& from, const destination& to);

    // Appends every unit of the unit's well (the unit included) whose edge
    // distance is within the range, in the well's order.
    void find_units_in_range_in_gravity_well(std::vector<unit*>& found, f32 range, const unit& of, bool use_3d);

    // The virtual supply cost, else the build part's, else 0.
    u32 get_unit_definition_supply_cost(const unit_definition& definition);

    // The seed of the unit's private random streams: its id plus ten times
    // its x coordinate, truncated toward zero.
    u64 make_random_seed(const unit& of);
    // The conversion make_random_seed uses: truncation toward zero through a
    // signed 64-bit value, values at or above 2^63 wrapping into the top
    // bit; NaN and values outside the 64-bit range give 0.
    u64 convert_seed_coordinate(f64 value);

    // The mood of the unit's voice lines from the supply of both sides in
    // its well, against the unit uniforms' dialogue thresholds.
    unit_dialogue_emotion_type get_dialogue_emotion_type(const simulation& simulation, const unit& of);

    // The user interface's selection priority plus the unit's level.
    i64 get_selection_priority(const unit& of);

    // The attackable-enemy grid of the owner's record in the unit's well
    // (itself when it is one); none for no unit, a dead unit, no well or no
    // owner.
    const attackable_unit_grid* get_owner_attackable_enemy_grid(const unit* of);

    // Shares the experience of a kill among the killer's and its
    // cease-fire allies' units in the killer's well, else the killer, else
    // its owner's units; every receiver gets the same share.
    void distribute_kill_experience(simulation& simulation, const unit* dead_unit, unit* killing_unit, f32 amount);
} // namespace velk
