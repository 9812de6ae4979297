#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/time/simulation_tick.h"

#include <vector>

namespace velk
{
    class simulation;
    class unit;

    // A gravity well or phase lane of the view and where its units lie in
    // the matching unit list.
    struct client_simulation_view_entry
    {
        unit* listed = nullptr;
        u32 first_unit_index = 0;
        u32 unit_count = 0;

        friend bool operator==(const client_simulation_view_entry&, const client_simulation_view_entry&) = default;
    };

    // The gravity wells, phase lanes and units one player may see: the fog
    // of war applied once, so that rendering, picking and sounds walk only
    // what the player knows. The lists are cleared and refilled in place at
    // every build.
    struct client_simulation_view
    {
        // The simulation's tick when built; none before the first build.
        simulation_tick tick;
        // The viewing player; none sees everything.
        velk::player_index player_index;
        // The viewer's visibility version when built; all bits set without
        // a viewer.
        u32 visibility_version = 0xffffffffu;
        std::vector<client_simulation_view_entry> gravity_wells;
        std::vector<client_simulation_view_entry> phase_lanes;
        // The units of the gravity-well entries, entry after entry.
        std::vector<unit*> gravity_well_units;
        std::vector<unit*> phase_lane_units;
        std::vector<unit*> spawned_units_in_hyperspace;
    };

    // Rebuilds the view for the viewer (none: everything but the fleets and
    // fully unbuilt units some player owns).
    void make_client_simulation_view(client_simulation_view& view, const simulation& simulation, player_index viewer);

    // Whether the viewer knows the gravity well exists; always without a
    // viewer.
    bool is_gravity_well_existence_known(const unit& gravity_well, player_index viewer);
} // namespace velk
