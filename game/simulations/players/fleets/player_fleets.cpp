#include "game/simulations/players/fleets/player_fleets.h"

#include "engine/utility/assert.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"

#include <optional>

namespace velk
{
    namespace
    {
        unit* player_fleets_place_of(unit& candidate)
        {
            if (const strikecraft_data* strikecraft = candidate.get_strikecraft_data();
                strikecraft != nullptr && strikecraft->is_docked)
            {
                return nullptr;
            }
            if (candidate.is_gravity_well())
            {
                return &candidate;
            }
            return candidate.get_current_gravity_well() != nullptr ? candidate.get_current_gravity_well()
                                                                   : candidate.get_destination_gravity_well();
        }

        i64 player_fleets_rank_of(const unit& candidate)
        {
            if (const planet_data* planet = candidate.get_planet_data())
            {
                return static_cast<i64>(planet->get_future_level().raw_value()) + 100;
            }
            if (const unit_levels* levels = candidate.get_levels())
            {
                return levels->level;
            }
            return 0;
        }

        // The player's fleets that stay past this tick (the player's unit
        // list holds no fleet).
        u64 player_fleets_count_of(simulation& simulation, const player& owner)
        {
            u64 count = 0;
            for (const unit* each : simulation.get_units()._fleets)
            {
                count += each->get_owner_player() == &owner && !each->is_released() ? 1 : 0;
            }
            return count;
        }
    } // namespace

    unit* choose_fleet_gravity_well(simulation& simulation, const player& owner)
    {
        if (unit* const home_planet = owner.home_planet.get_home_planet();
            home_planet != nullptr && home_planet->get_current_gravity_well() != nullptr)
        {
            return home_planet->get_current_gravity_well();
        }
        unit* best_place = nullptr;
        std::optional<i64> best_rank;
        for (unit* each : owner.units.get_all_units())
        {
            unit* const place = player_fleets_place_of(*each);
            if (place == nullptr)
            {
                continue;
            }
            const i64 rank = player_fleets_rank_of(*each);
            if (!best_rank.has_value() || rank > *best_rank)
            {
                best_rank = rank;
                best_place = place;
            }
        }
        if (best_place != nullptr)
        {
            return best_place;
        }
        const std::vector<unit*>& wells = simulation.get_units()._gravity_wells;
        return wells.empty() ? nullptr : wells.front();
    }

    unit* create_fleet(simulation& simulation, player& owner, unit& gravity_well)
    {
        const resource_ptr<unit_definition>& fleet_definition = owner.get_definition()->fleet;
        const unit_definition* const definition = fleet_definition.has_id() ? fleet_definition.get() : nullptr;
        if (definition == nullptr)
        {
            VELK_ALERT("player has no fleet in definition : {}", owner.to_string());
            return nullptr;
        }
        if (player_fleets_count_of(simulation, owner) >= simulation.get_uniforms().player.max_fleet_count)
        {
            return nullptr;
        }
        // Behind the well's centre as seen along (1, 0, 0); the direction
        // away from the well's lanes comes with the gravity wells' free
        // space search.
        galaxy_transform start{gravity_well.get_position(), {}};
        if (const gravity_well_data* well = gravity_well.get_gravity_well_data();
            well != nullptr && !well->get_move_area_data(0).current_sockets.circles.empty())
        {
            const f32 radius = well->get_move_area_bounding_sphere(0).radius;
            start.position.x -= static_cast<double>(0.8f * radius);
        }
        create_unit_params params(create_unit_source::create_fleet, definition, start);
        params.owner_player = &owner;
        params.current_gravity_well = &gravity_well;
        unit* const created = simulation.get_units().stage_create_unit(params);
        simulation.get_units().commit_create_units();
        if (created == nullptr)
        {
            return nullptr;
        }
        fleet_data* const fleet = created->get_fleet_data();
        if (fleet == nullptr)
        {
            simulation.get_units().stage_release_unit(*created);
            return nullptr;
        }
        for (unit* each : owner.units.get_unit_factories())
        {
            if (each->get_unit_factory() != nullptr && each->get_unit_factory()->is_functional_now() &&
                !each->is_structure())
            {
                fleet->add_factory_reference(*each);
            }
        }
        return created;
    }

    void release_fleet(simulation& simulation, unit& fleet)
    {
        fleet_data* const data = fleet.get_fleet_data();
        if (!VELK_CHECK(data != nullptr))
        {
            return;
        }
        for (unit* member : std::vector<unit*>(data->get_units()))
        {
            data->remove_unit(*member);
            member->set_owner_fleet(nullptr);
        }
        data->clear_factory_refs();
        data->clear_deliverable_refs(simulation);
        simulation.get_units().stage_release_unit(fleet);
    }
} // namespace velk
