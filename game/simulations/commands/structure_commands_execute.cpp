#include "game/simulations/commands/command_checks.h"
#include "game/simulations/commands/commanded_units.h"
#include "game/simulations/commands/structure_commands.h"
#include "game/simulations/planets/can_build_structure_query.h"
#include "game/simulations/planets/can_stop_build_structure_query.h"
#include "game/simulations/planets/can_upgrade_planet_track_query.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <optional>

namespace velk
{
    namespace
    {
        bool has_planet_data_for_structure_command(const unit& candidate)
        {
            return candidate.get_planet_data() != nullptr;
        }

        bool is_structure_command_unit_finished(const unit& structure)
        {
            const unit_build_data* build = structure.get_build_data();
            return build == nullptr || build->get_build_percentage() >= 1.f;
        }

        // The first living real structure of the planet, in unit order, of
        // the definition and owned by the player, finished or not.
        unit* find_structure_command_structure(simulation& simulation, const unit& planet,
                                               const unit_definition& definition, const player& owner, bool is_finished)
        {
            for (unit* each : simulation.get_units().get_all_units())
            {
                const structure_data* structure = each->get_structure_data();
                if (structure != nullptr && !structure->is_pseudo_structure() &&
                    structure->get_owner_planet() == &planet && each->get_definition() == &definition &&
                    each->get_owner_player() == &owner && !each->get_health().is_dead() &&
                    is_structure_command_unit_finished(*each) == is_finished)
                {
                    return each;
                }
            }
            return nullptr;
        }

        // What the stop and remove commands name: the planet the player
        // commands, the definition when it names a structure (a name that
        // names nothing is refused without a report) and the player.
        struct structure_command_target
        {
            unit* planet = nullptr;
            const unit_definition* definition = nullptr;
            player* owner = nullptr;
        };

        std::optional<structure_command_target> find_structure_command_target(
            simulation& simulation, entity_id planet_id, const resource_ptr<unit_definition>& structure_definition,
            player_index issuing_player)
        {
            structure_command_target found;
            found.planet =
                get_commanded_unit(simulation, planet_id, issuing_player, has_planet_data_for_structure_command);
            found.definition = find_command_definition(structure_definition);
            found.owner = find_command_player(simulation, issuing_player);
            if (found.planet == nullptr || found.definition == nullptr || found.definition->structure == nullptr ||
                found.owner == nullptr)
            {
                return std::nullopt;
            }
            return found;
        }

        // Stops the player's last unbuilt structure of the definition on the
        // planet; false when there is none.
        bool try_stop_structure_command_build(simulation& simulation, const structure_command_target& target)
        {
            const can_stop_build_structure_query query(*target.planet, target.owner, *target.definition);
            if (!query.is_ok())
            {
                return false;
            }
            target.planet->get_planet_data()->stop_build_structure(simulation, *target.owner, query);
            return true;
        }

        // What the track commands name: the planet the player commands, the
        // player, and a track type within the list.
        struct track_command_target
        {
            unit* planet = nullptr;
            player* owner = nullptr;
        };

        std::optional<track_command_target> find_track_command_target(simulation& simulation, entity_id planet_id,
                                                                      planet_track_type track_type,
                                                                      player_index issuing_player)
        {
            track_command_target found;
            found.planet =
                get_commanded_unit(simulation, planet_id, issuing_player, has_planet_data_for_structure_command);
            found.owner = find_command_player(simulation, issuing_player);
            if (found.planet == nullptr || found.owner == nullptr || track_type >= planet_track_type::count)
            {
                return std::nullopt;
            }
            return found;
        }
    } // namespace

    void build_structure_command::execute(simulation& simulation, player_index issuing_player)
    {
        if (!is_finite_command_value(position.offset))
        {
            return;
        }
        unit* const planet =
            get_commanded_unit(simulation, planet_id, issuing_player, has_planet_data_for_structure_command);
        const unit_definition* const definition = find_command_definition(structure_definition);
        player* const owner = find_command_player(simulation, issuing_player);
        if (planet == nullptr || definition == nullptr || definition->structure == nullptr || owner == nullptr)
        {
            return;
        }
        planet_data& data = *planet->get_planet_data();
        const std::optional<player_ai_build_structure_data> no_ai_build_data;
        if (definition->structure->asteroid_asset_type.has_value())
        {
            if (data.get_unbuilt_structure_count() < planet_data::max_unfinished_structure_count &&
                data.try_build_structure_on_asteroid(simulation, *owner, *definition, will_use_market, no_ai_build_data)
                    .is_ok())
            {
                simulation.get_units().commit_create_units();
            }
            return;
        }
        if (position.gravity_well_id.has_value())
        {
            // One build at the place given, whatever the count.
            const unit* const well = simulation.get_units().find_unit(position.gravity_well_id);
            if (well == nullptr || well->get_gravity_well_data() == nullptr ||
                data.get_unbuilt_structure_count() >= planet_data::max_unfinished_structure_count)
            {
                return;
            }
            const double3 at = galaxy_offset::apply(position.offset, well->get_position(), well->get_transform().basis);
            if (data.try_build_structure_at(simulation, *owner, *definition, at, will_use_market, no_ai_build_data)
                    .is_ok())
            {
                simulation.get_units().commit_create_units();
            }
            return;
        }
        const unit* const anchor = use_anchor_structure ? data.find_structure_of_player(*owner) : nullptr;
        // No planet holds more unfinished structures than its queue, so a
        // larger count does the same bounded work on every peer.
        const u64 repetitions = cap_command_count(count, planet_data::max_unfinished_structure_count);
        for (u64 i = 0; i < repetitions; ++i)
        {
            if (data.get_unbuilt_structure_count() >= planet_data::max_unfinished_structure_count)
            {
                return;
            }
            const std::optional<gravity_well_position> at = data.find_structure_build_position(
                simulation, simulation.get_random_stream(), owner, *definition, anchor, float_range(0.f, 1.f));
            if (!at.has_value())
            {
                continue;
            }
            const double3 place = galaxy_offset::apply(at->offset, at->gravity_well->get_position(),
                                                       at->gravity_well->get_transform().basis);
            if (data.try_build_structure_at(simulation, *owner, *definition, place, will_use_market, no_ai_build_data)
                    .is_ok())
            {
                simulation.get_units().commit_create_units();
            }
        }
    }

    void stop_build_structure_command::execute(simulation& simulation, player_index issuing_player)
    {
        if (const std::optional<structure_command_target> target =
                find_structure_command_target(simulation, planet_id, structure_definition, issuing_player))
        {
            try_stop_structure_command_build(simulation, *target);
        }
    }

    void move_build_structure_command::execute(simulation& simulation, player_index issuing_player)
    {
        unit* const structure = get_commanded_unit(simulation, structure_id, issuing_player, [](const unit& each) {
            const structure_data* data = each.get_structure_data();
            return data != nullptr && !data->is_pseudo_structure() && data->get_owner_planet() != nullptr;
        });
        if (structure == nullptr)
        {
            return;
        }
        // The index is checked against the queue before any sum is made.
        structure->get_structure_data()->get_owner_planet()->get_planet_data()->move_build_structure(
            simulation, *structure, to_index);
    }

    void remove_structure_command::execute(simulation& simulation, player_index issuing_player)
    {
        const std::optional<structure_command_target> target =
            find_structure_command_target(simulation, planet_id, structure_definition, issuing_player);
        if (!target.has_value() || try_stop_structure_command_build(simulation, *target))
        {
            return;
        }
        // A dead structure is passed over rather than asserted on: the
        // command may arrive in the tick its structure died.
        if (unit* const finished = find_structure_command_structure(simulation, *target->planet, *target->definition,
                                                                    *target->owner, true))
        {
            finished->get_health().try_make_dead(simulation, {});
        }
    }

    void upgrade_planet_track_command::execute(simulation& simulation, player_index issuing_player)
    {
        if (const std::optional<track_command_target> target =
                find_track_command_target(simulation, planet_id, track_type, issuing_player))
        {
            target->planet->get_planet_data()->try_upgrade_track(simulation, *target->owner, track_type,
                                                                 will_use_market);
        }
    }

    void stop_upgrade_planet_track_command::execute(simulation& simulation, player_index issuing_player)
    {
        if (const std::optional<track_command_target> target =
                find_track_command_target(simulation, planet_id, track_type, issuing_player))
        {
            const can_stop_upgrade_planet_track_query query(*target->planet, simulation, target->owner, track_type);
            target->planet->get_planet_data()->stop_track_upgrade(simulation, *target->owner, query);
        }
    }

    void move_upgrade_planet_track_command::execute(simulation& simulation, player_index issuing_player)
    {
        unit* const planet =
            get_commanded_unit(simulation, planet_id, issuing_player, has_planet_data_for_structure_command);
        if (planet == nullptr)
        {
            return;
        }
        planet->get_planet_data()->move_track_upgrade(simulation, from_upgrade_index, to_upgrade_index);
    }

    void set_planet_structure_plate_spin_command::execute(simulation& simulation, player_index issuing_player)
    {
        // An infinite or undefined spin wraps to nothing sensible: refused.
        if (!is_finite_command_value(destination_spin))
        {
            return;
        }
        unit* const planet =
            get_commanded_unit(simulation, planet_id, issuing_player, has_planet_data_for_structure_command);
        if (planet == nullptr)
        {
            return;
        }
        planet->get_planet_data()->set_structure_plate_spin(simulation, destination_spin);
    }

    void stop_planet_structure_plate_spin_command::execute(simulation& simulation, player_index issuing_player)
    {
        unit* const planet =
            get_commanded_unit(simulation, planet_id, issuing_player, has_planet_data_for_structure_command);
        if (planet == nullptr)
        {
            return;
        }
        // The planet stays listed until the list's next update erases it.
        planet->get_planet_data()->stop_structure_plate_spin(simulation);
    }
} // namespace velk
