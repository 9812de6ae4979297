#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velk
{
    class player;
    class simulation;
    class unit;
    class unit_definition;
    struct destination;

    // What a step between two gravity wells costs.
    enum class global_path_cost_type : u32
    {
        jump_count = 0,
        travel_time = 1,
        // The travel time plus a penalty for wells where the player's
        // enemies deal damage.
        threat_avoiding_travel_time = 2,
    };

    enum class global_path_finder_status : u32
    {
        found = 0,
        no_path = 1,
        // Some lane was refused because the far well's unit limit is reached.
        no_path_due_to_gravity_well_unit_limit = 2,
    };

    // One search's question; made by global_path_finder::make_params, then
    // adjusted by the caller.
    struct global_path_finder_params
    {
        // Source of the uniforms the threat penalty reads.
        velk::simulation* simulation = nullptr;
        // Build the list of wells, not only count the jumps.
        bool is_path_needed = false;
        // With a player: skip lanes the player does not know of.
        bool use_known_lanes_only = false;
        // With a player and a definition: skip lanes into wells where the
        // player's unit limit for the definition is reached.
        bool respect_unit_limits = true;
        global_path_cost_type cost_type = global_path_cost_type::jump_count;
        unit* source_gravity_well = nullptr;
        unit* destination_gravity_well = nullptr;
        // Speed inside a gravity well.
        f32 subspace_speed = 1.f;
        // False forbids every jump.
        bool can_hyperspace = true;
        // Speed between gravity wells.
        f32 hyperspace_speed = 1.f;
        // Whose knowledge, access rights, limits and enemies count.
        const velk::player* player = nullptr;
        // The definition tested against unit limits.
        const velk::unit_definition* unit_definition = nullptr;
        // Follow only normal lanes, else every lane of a well.
        bool use_normal_lanes_only = false;
    };

    struct global_path_finder_result
    {
        global_path_finder_status status = global_path_finder_status::no_path;
        // The total cost of the path found; 0 otherwise.
        f32 cost = 0.f;
        u64 jump_count = 0;
        // Source to destination, both included; filled only when asked for.
        std::vector<unit*> path;
    };

    // The strategic search over the galaxy: which gravity wells a unit passes
    // through, along phase lanes, to reach another well. A best-first search
    // (A*) whose nodes are gravity wells and whose edges are the lanes each
    // well lists, in their stored order; ties between equal totals follow
    // the heap order, so the answer is the same on every peer. Holds only
    // the simulation; concurrent searches do not interfere.
    class global_path_finder
    {
      public:
        explicit global_path_finder(velk::simulation& simulation) : _simulation(simulation) {}

        // The default params between the wells of the two units (the unit
        // itself when it is a well, else its current well, else the well it
        // travels to). A unit that cannot be resolved raises an alert and
        // gives none.
        std::optional<global_path_finder_params> make_params(const unit* source_unit,
                                                             const unit* destination_unit) const;
        // make_params with the cost type, the flags and the pathing unit's
        // speeds, hyperspace ability, player and definition.
        std::optional<global_path_finder_params> make_params_for_pathing_unit(
            global_path_cost_type cost_type, const unit& pathing_unit, const unit* source_unit,
            const unit* destination_unit, bool is_path_needed, bool use_known_lanes_only) const;

        global_path_finder_result find_path(const global_path_finder_params& params) const;

        // Jump-count searches; the player and definition of the moving unit
        // when one is given.
        global_path_finder_result find_path_between(const unit* moving_unit, const unit* source_unit,
                                                    const unit* destination_unit, bool is_path_needed,
                                                    bool use_known_lanes_only, bool respect_unit_limits,
                                                    bool use_normal_lanes_only) const;
        global_path_finder_result find_path_for_unit(const player* player, const unit* source_unit,
                                                     const unit* destination_unit, bool is_path_needed,
                                                     bool use_known_lanes_only, bool respect_unit_limits,
                                                     bool use_normal_lanes_only) const;
        global_path_finder_result find_path_between_to_destination(const unit* moving_unit, const unit* source_unit,
                                                                   const destination& target, bool is_path_needed,
                                                                   bool use_known_lanes_only, bool respect_unit_limits,
                                                                   bool use_normal_lanes_only) const;
        // The jump count between the wells of two units when a path exists
        // (no path list, no unit limits).
        std::optional<u64> get_path_jump_count_between_units(const player* player, const unit* unit_a,
                                                             const unit* unit_b, bool use_known_lanes_only,
                                                             bool use_normal_lanes_only) const;

        // The threat-avoiding travel-time search alone.
        global_path_finder_result find_threat_avoiding_path_for_pathing_unit(const unit& pathing_unit,
                                                                             const unit* source_unit,
                                                                             const unit* destination_unit,
                                                                             bool is_path_needed,
                                                                             bool use_known_lanes_only) const;
        // The travel-time path, or the threat-avoiding one when it takes at
        // most a fifth more jumps.
        global_path_finder_result find_path_for_pathing_unit(const unit& pathing_unit, const unit* source_unit,
                                                             const unit* destination_unit, bool is_path_needed,
                                                             bool use_known_lanes_only) const;
        global_path_finder_result find_path_to_destination(const unit& pathing_unit, const unit* source_unit,
                                                           const destination& target, bool is_path_needed,
                                                           bool use_known_lanes_only) const;
        global_path_finder_result find_path_to_destination_for_unit(const unit& pathing_unit, const unit* source_unit,
                                                                    const destination& target, bool is_path_needed,
                                                                    bool use_known_lanes_only) const;

        // Leaving the source well at subspace speed, then crossing the gap
        // between the two wells' edges in hyperspace; over a wormhole only
        // half the source well's radius at subspace speed.
        f32 get_travel_time(const unit& from, const unit& to, const unit* phase_lane,
                            const global_path_finder_params& params) const;
        f32 get_travel_cost(const unit& from, const unit& to, const unit* phase_lane, global_path_cost_type cost_type,
                            const global_path_finder_params& params) const;

      private:
        velk::simulation& _simulation;
    };

    // The well a unit counts from: itself when it is a well, else its current
    // well, else the well it travels to; none otherwise.
    unit* resolve_path_gravity_well(const unit* source);
} // namespace velk
