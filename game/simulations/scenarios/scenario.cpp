#include "game/simulations/scenarios/scenario.h"

#include "engine/utility/assert.h"
#include "game/simulations/players/new_game_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/phase_lanes/phase_lane_params.h"
#include "game/simulations/units/unit_definition.h"

#include <utility>

namespace velk
{
    scenario::scenario(resource_id id, std::string script_text, scenario_galaxy galaxy)
        : _id(std::move(id)), _script_text(std::move(script_text)), _galaxy(std::move(galaxy))
    {
    }

    const std::string& scenario::get_script_text() const
    {
        VELK_ASSERT(_are_simulation_details_loaded);
        return _script_text;
    }

    void scenario::generate(simulation& simulation, const lobby_player_slots& player_slots) const
    {
        VELK_ASSERT(_are_simulation_details_loaded);
        const std::vector<player_slot> slots(player_slots.begin(), player_slots.end());
        new_game_galaxy_steps steps;
        // The scenario's galaxy has no NPC players yet: the galaxy generator
        // asks for them when it places its fillings.
        steps.generate_galaxy = [this](velk::simulation& generated) { generate_galaxy(generated); };
        setup_new_game_players(simulation, slots,
                               simulation.get_options().get(simulation_bool_option::are_non_pickable_players_allowed),
                               steps);
    }

    void scenario::generate_galaxy(simulation& simulation) const
    {
        simulation_units& units = simulation.get_units();
        std::vector<unit*> wells;
        for (const scenario_gravity_well& well : _galaxy.gravity_wells)
        {
            if (!VELK_CHECK(well.definition != nullptr))
            {
                wells.push_back(nullptr);
                continue;
            }
            create_unit_params params(create_unit_source::galaxy_generator, well.definition,
                                      galaxy_transform{well.position, {}});
            gravity_well_params well_params;
            well_params.move_area_circles = {circle{{0.f, 0.f}, well.move_area_radius}};
            params.gravity_well_params = std::move(well_params);
            if (well.definition->gravity_well_fixture != nullptr)
            {
                params.fixture_params.emplace();
            }
            wells.push_back(units.stage_create_unit(params));
            units.commit_create_units();
            if (well.planet_definition != nullptr && wells.back() != nullptr)
            {
                create_unit_params planet(create_unit_source::galaxy_generator, well.planet_definition,
                                          galaxy_transform{well.position, {}});
                planet.fixture_params.emplace().is_planet = true;
                planet.current_gravity_well = wells.back();
                units.stage_create_unit(planet);
                units.commit_create_units();
            }
        }
        for (const scenario_phase_lane& lane : _galaxy.phase_lanes)
        {
            if (!VELK_CHECK(lane.first < wells.size() && lane.second < wells.size() && lane.first != lane.second))
            {
                continue;
            }
            phase_lane_params params;
            params.gravity_well_a = wells[lane.first];
            params.gravity_well_b = wells[lane.second];
            if (params.gravity_well_a != nullptr && params.gravity_well_b != nullptr)
            {
                simulation.stage_create_phase_lane(params);
                units.commit_create_units();
            }
        }
    }

    scenario* scenario_content::find(const resource_id& id) const
    {
        for (scenario* each : _scenarios)
        {
            if (each->get_id() == id)
            {
                return each;
            }
        }
        return nullptr;
    }
} // namespace velk
