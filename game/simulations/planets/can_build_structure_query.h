#pragma once

#include "engine/utility/float_range.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/queries/simulation_query.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"

#include <optional>

namespace velk
{
    class unit;
    class unit_definition;

    // Whether a player may build a structure at a planet (and at a position),
    // and why not.
    class can_build_structure_query final : public simulation_query
    {
      public:
        // The checks in order; with research first a missing research
        // prerequisite is told before missing slots.
        simulation_query_status get_status(bool is_research_first) const;
        simulation_query_status get_full_status() const { return get_status(true); }
        simulation_query_status get_status() const override { return get_full_status(); }

        // Null when the definition is no structure to build.
        const unit_definition* structure_definition = nullptr;
        // From the planet centre; unset when the structure never fits.
        std::optional<float_range> build_distance_range;
        bool is_owner = false;
        bool ignore_structure_slots = false;
        i32 slots_required = 0;
        u32 used_slots = 0;
        u32 max_slots = 0;
        u32 future_max_slots = 0;
        bool is_slot_track_at_max_level = false;
        // The build's price after the planet's modifiers.
        asset_values price;
        bool will_use_market = false;
        // The unit checks of the build (its research prerequisites); ok
        // until the player's purchases and limits come.
        simulation_query_status unit_requirements_status = simulation_query_status_type::ok;
        std::optional<position_in_move_area_query> position_query;
        unit* free_asteroid = nullptr;
        std::optional<i32> required_mining_level;
        i32 mining_level = 0;
        i32 future_mining_level = 0;
        bool has_trade_capacity = false;
        bool has_phase_resonance_synchronizer_capacity = false;
        bool has_unity_provider_capacity = false;
        bool has_research_points = false;
    };
} // namespace velk
