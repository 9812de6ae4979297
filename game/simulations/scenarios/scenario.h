#pragma once

#include "engine/resources/resource_id.h"
#include "game/lobbies/lobby.h"
#include "game/simulations/core/double3.h"

#include <string>
#include <vector>

namespace velk
{
    class simulation;
    class unit_definition;

    // One gravity well of a scenario's fixed galaxy: its definition and
    // place, and the planet it holds, when it holds one.
    struct scenario_gravity_well
    {
        const unit_definition* definition = nullptr;
        double3 position;
        // The radius of the well's one move-area circle.
        f32 move_area_radius = 2000.f;
        const unit_definition* planet_definition = nullptr;
    };

    // A normal phase lane between two of the wells, by their places in the
    // list.
    struct scenario_phase_lane
    {
        u32 first = 0;
        u32 second = 0;
    };

    // What a scenario's galaxy is made of: so far a fixed galaxy; the
    // scenario archives with their charts and the galaxy generator come with
    // the galaxy generation.
    struct scenario_galaxy
    {
        std::vector<scenario_gravity_well> gravity_wells;
        std::vector<scenario_phase_lane> phase_lanes;
    };

    // How the galaxy of a new game is made, loaded in two levels; so far
    // only the simulation level: its script text and its galaxy.
    class scenario
    {
      public:
        scenario(resource_id id, std::string script_text, scenario_galaxy galaxy);

        const resource_id& get_id() const { return _id; }

        // Loads the simulation level when it is not loaded.
        void load_simulation_details() { _are_simulation_details_loaded = true; }
        void unload_simulation_details() { _are_simulation_details_loaded = false; }
        bool are_simulation_details_loaded() const { return _are_simulation_details_loaded; }

        // The whole text of the scenario's script, empty when it has none.
        const std::string& get_script_text() const;

        // Builds the galaxy of a new simulation: the new game's players from
        // the seats (a faction not among the pickable ones only when the
        // options allow it), with the wells, their planets and the lanes
        // made between the players' set-up and the game start's completion.
        void generate(simulation& simulation, const lobby_player_slots& player_slots) const;

      private:
        void generate_galaxy(simulation& simulation) const;

        resource_id _id;
        std::string _script_text;
        scenario_galaxy _galaxy;
        bool _are_simulation_details_loaded = false;
    };

    // The scenarios a game can start from, found by id: what the loading of
    // a scenario setup is handed.
    class scenario_content
    {
      public:
        // The scenario is not owned and must outlive the content.
        void add(scenario& added) { _scenarios.push_back(&added); }
        // The scenario with the id, none when no scenario has it.
        scenario* find(const resource_id& id) const;

      private:
        std::vector<scenario*> _scenarios;
    };
} // namespace velk
