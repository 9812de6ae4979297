#include "game/simulations/commands/command_checks.h"
#include "game/simulations/commands/command_unit_filters.h"
#include "game/simulations/commands/commanded_units.h"
#include "game/simulations/commands/production_commands.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <unordered_set>

namespace velk
{
    namespace
    {
        bool has_unit_factory_for_production(const unit& candidate)
        {
            return candidate.get_unit_factory() != nullptr;
        }

        // The factory a fleet builds a definition at: the first functional
        // factory among its members. The fleets' own choice (supply, build
        // kinds, distance) comes with the fleets.
        unit* find_fleet_factory_for_production(const unit& fleet)
        {
            for (unit* member : fleet.get_fleet_data()->get_units())
            {
                if (const unit_factory* factory = member->get_unit_factory();
                    factory != nullptr && !member->is_structure() && factory->is_functional)
                {
                    return member;
                }
            }
            return nullptr;
        }

        // The fleet member whose factory holds a build of the definition for
        // the fleet.
        unit* find_fleet_factory_building(const simulation& simulation, const unit& fleet,
                                          const unit_definition& definition, const player* stopper)
        {
            for (unit* member : fleet.get_fleet_data()->get_units())
            {
                if (member->get_unit_factory() != nullptr &&
                    can_stop_build_unit_factory_unit_query(simulation, member, stopper, definition, &fleet)
                        .get_status()
                        .is_ok())
                {
                    return member;
                }
            }
            return nullptr;
        }

        void set_deliverable_destination_for_production(unit_factory_deliverable& deliverable,
                                                        const destination_snapshot& destination)
        {
            deliverable.destination = destination;
        }
    } // namespace

    void build_unit_command::execute(simulation& simulation, player_index issuing_player)
    {
        const unit_definition* const definition = find_command_definition<unit_definition>(unit_definition_index);
        player* const issuer = find_command_player(simulation, issuing_player);
        if (definition == nullptr || issuer == nullptr)
        {
            return;
        }
        if (fleet_id.has_value())
        {
            unit* const fleet = get_commanded_unit(simulation, fleet_id, issuing_player, is_fleet_command_unit);
            if (fleet == nullptr)
            {
                return;
            }
            // A refused build still uses up a repetition; the cap keeps a
            // huge count bounded on every peer.
            const u64 repetitions = cap_command_count(count, unit_factory::max_deliverable_count);
            for (u64 i = 0; i < repetitions; ++i)
            {
                unit* const factory_unit = find_fleet_factory_for_production(*fleet);
                if (factory_unit == nullptr)
                {
                    return;
                }
                factory_unit->get_unit_factory()->build_unit(simulation, issuer, *definition, fleet, will_use_market);
            }
            return;
        }
        const std::vector<unit*> factories =
            get_commanded_units(simulation, factory_ids, issuing_player, can_build_units_itself);
        if (factories.empty())
        {
            return;
        }
        // Every repetition builds or ends the command, so a count past what
        // all the queues hold stops at the first full one.
        const u64 size = factories.size();
        const u64 start = offset % size;
        const u64 repetitions = std::min(count, size * unit_factory::max_deliverable_count);
        for (u64 i = 0; i < repetitions; ++i)
        {
            unit* const factory_unit = factories[(start + i % size) % size];
            if (!factory_unit->get_unit_factory()
                     ->build_unit(simulation, issuer, *definition, nullptr, will_use_market)
                     .get_status()
                     .is_ok())
            {
                return;
            }
        }
    }

    void stop_build_unit_command::execute(simulation& simulation, player_index issuing_player)
    {
        const unit_definition* const definition = find_command_definition<unit_definition>(unit_definition_index);
        player* const issuer = find_command_player(simulation, issuing_player);
        if (definition == nullptr || issuer == nullptr)
        {
            return;
        }
        if (fleet_id.has_value())
        {
            unit* const fleet = get_commanded_unit(simulation, fleet_id, issuing_player, is_fleet_command_unit);
            if (fleet == nullptr)
            {
                return;
            }
            const u64 repetitions = cap_command_count(count, unit_factory::max_deliverable_count);
            for (u64 i = 0; i < repetitions; ++i)
            {
                unit* const factory_unit = find_fleet_factory_building(simulation, *fleet, *definition, issuer);
                if (factory_unit == nullptr)
                {
                    // Later repetitions would find nothing either.
                    return;
                }
                factory_unit->get_unit_factory()->stop_build_unit(simulation, issuer, *definition, fleet);
            }
            return;
        }
        std::vector<unit*> factories =
            get_commanded_units(simulation, factory_ids, issuing_player, has_unit_factory_for_production);
        if (factories.empty())
        {
            return;
        }
        // A factory named twice is asked once: the first of equals is kept
        // either way, and a long list of one id costs no more than one.
        std::vector<unit*> distinct;
        std::unordered_set<u32> seen;
        for (unit* each : factories)
        {
            if (seen.insert(each->get_id().raw_value()).second)
            {
                distinct.push_back(each);
            }
        }
        factories = std::move(distinct);
        // Every repetition stops a build or ends the command.
        for (u64 i = 0; i < count; ++i)
        {
            unit_factory* chosen = nullptr;
            f32 chosen_progress = 0.f;
            for (unit* each : factories)
            {
                const can_stop_build_unit_factory_unit_query query(simulation, each, issuer, *definition, nullptr);
                if (query.get_status().is_ok() && (chosen == nullptr || *query.progress < chosen_progress))
                {
                    chosen = each->get_unit_factory();
                    chosen_progress = *query.progress;
                }
            }
            if (chosen == nullptr)
            {
                return;
            }
            chosen->stop_build_unit(simulation, issuer, *definition, nullptr);
        }
    }

    void move_build_unit_command::execute(simulation& simulation, player_index issuing_player)
    {
        unit* const factory_unit =
            get_commanded_unit(simulation, factory_id, issuing_player, has_unit_factory_for_production);
        if (factory_unit == nullptr)
        {
            return;
        }
        // A structure's factory keeps no queue: nothing there to move.
        if (factory_unit->is_structure())
        {
            return;
        }
        factory_unit->get_unit_factory()->move_build_unit(simulation, to_move_deliverable_id, to_move_count,
                                                          move_before_deliverable_id);
    }

    void build_exotic_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const issuer = find_command_player(simulation, issuing_player);
        if (issuer == nullptr || !is_valid_command_exotic_type_index(exotic_index))
        {
            return;
        }
        // A refused build leaves the state as it was, so every later
        // repetition would be refused too.
        const u64 repetitions = cap_command_count(count);
        for (u64 i = 0; i < repetitions; ++i)
        {
            if (!issuer->exotics.build_exotic(simulation, *issuer, exotic_index, will_use_market).is_ok())
            {
                return;
            }
        }
    }

    void stop_build_exotic_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const issuer = find_command_player(simulation, issuing_player);
        if (issuer == nullptr)
        {
            return;
        }
        player_exotics& exotics = issuer->exotics;
        if (deliverable_id.has_value())
        {
            exotics.cancel_exotic_deliverable(
                simulation, *issuer,
                exotics.make_can_cancel_exotic_deliverable_query_for_id(
                    simulation, player_exotic_deliverable_id(deliverable_id.raw_value())));
            return;
        }
        if (!is_valid_command_exotic_type_index(exotic_index))
        {
            return;
        }
        const u64 repetitions = cap_command_count(count);
        for (u64 i = 0; i < repetitions; ++i)
        {
            const can_cancel_exotic_deliverable_query query =
                exotics.make_can_cancel_exotic_deliverable_query(simulation, exotic_index);
            if (!query.get_status().is_ok())
            {
                // No entry of the kind is left for later repetitions either.
                return;
            }
            exotics.cancel_exotic_deliverable(simulation, *issuer, query);
        }
    }

    void move_build_exotic_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const issuer = find_command_player(simulation, issuing_player);
        if (issuer == nullptr || !deliverable_id.has_value())
        {
            return;
        }
        if (issuer->exotics.move_exotic_deliverable(player_exotic_deliverable_id(deliverable_id.raw_value()), to_index))
        {
            simulation.get_event_listener().handle_player_exotics_changed(*issuer);
        }
    }

    void change_carrier_strikecraft_count_command::execute(simulation& simulation, player_index issuing_player)
    {
        if (!slot_index.has_value())
        {
            return;
        }
        const u32 slot = slot_index.raw_value();
        const std::vector<unit*> carriers =
            get_commanded_units(simulation, carrier_ids, issuing_player,
                                [slot](const unit& candidate) { return is_carrier_with_slot(candidate, slot); });
        // In 64 bits: the most negative delta has no 32-bit magnitude.
        u64 steps = get_command_delta_magnitude(delta);
        const bool adds = delta >= 1;
        for (unit* carrier : carriers)
        {
            carrier_data& data = *carrier->get_carrier_data();
            // A failed step is used up too, then the next carrier is tried.
            while (steps > 0)
            {
                --steps;
                bool succeeded = false;
                if (adds)
                {
                    succeeded = data.can_increment_squadron_count(slot).is_ok();
                    if (succeeded)
                    {
                        data.increment_squadron_count(slot);
                    }
                }
                else
                {
                    succeeded = data.decrement_squadron_count(slot).is_ok();
                }
                if (!succeeded)
                {
                    break;
                }
            }
            if (steps == 0)
            {
                return;
            }
        }
    }

    void set_unit_factory_deliverable_destination_command::execute(simulation& simulation, player_index issuing_player)
    {
        if (!destination.unit_id.has_value() || !is_finite_command_value(destination))
        {
            return;
        }
        const unit* const destination_unit = simulation.get_units().find_unit(destination.unit_id);
        if (destination_unit == nullptr ||
            (!destination.offset.has_value() && !is_valid_command_destination_unit(*destination_unit)))
        {
            return;
        }
        if (factory_id.has_value())
        {
            unit* const factory_unit =
                get_commanded_unit(simulation, factory_id, issuing_player, has_unit_factory_for_production);
            // A structure's factory and a destination outside every well are
            // refused here rather than asserted on: a peer's command reaches
            // them.
            if (factory_unit == nullptr || factory_unit->is_structure() ||
                (destination_unit->get_current_gravity_well() == nullptr &&
                 destination_unit->get_destination_gravity_well() == nullptr && !destination_unit->is_gravity_well()))
            {
                return;
            }
            if (unit_factory_deliverable* found = factory_unit->get_unit_factory()->find_deliverable(deliverable_id))
            {
                set_deliverable_destination_for_production(*found, destination);
            }
            return;
        }
        const unit_definition* const definition =
            find_command_definition<unit_definition>(deliverable_definition_index);
        if (definition == nullptr)
        {
            return;
        }
        for (unit* each : get_commanded_units(simulation, factory_ids, issuing_player, has_unit_factory_for_production))
        {
            for (unit_factory_deliverable& deliverable : each->get_unit_factory()->get_deliverables())
            {
                if (deliverable._unit_definition == definition)
                {
                    set_deliverable_destination_for_production(deliverable, destination);
                }
            }
        }
    }
} // namespace velk
