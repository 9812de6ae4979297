// The ships a planet spawns to build its structures, and which structure
// each of them is sent to.

#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "engine/utility/float_range.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/abilities/unit_abilities.h"
#include "game/simulations/core/galaxy_offset.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/player_definition_records.h"
#include "game/simulations/players/player_option.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace velk
{
    namespace
    {
        // The owner's builder: its ship definition and kind; none without
        // one.
        const player_structure_builder_definition* builder_ships_definition_of(const unit* planet)
        {
            const player* const owner = planet != nullptr ? planet->get_owner_player() : nullptr;
            if (owner == nullptr || owner->get_definition() == nullptr ||
                !owner->get_definition()->structure_builder.has_value())
            {
                return nullptr;
            }
            return &*owner->get_definition()->structure_builder;
        }

        double3 builder_ships_to_world(const gravity_well_position& position)
        {
            const galaxy_transform& well = position.gravity_well->get_transform();
            return galaxy_offset::apply(position.offset, well.position, well.basis);
        }

        // The structure the ship's last order uses an ability on; none when
        // that order is of another kind.
        unit* builder_ships_target_of(simulation& simulation, const unit& ship)
        {
            const std::vector<unit_order>& orders = ship.get_orders().get_orders();
            if (orders.empty() || orders.back().type != unit_order_type::use_ability)
            {
                return nullptr;
            }
            return simulation.get_units().find_unit(orders.back().destination.unit_id);
        }

        f64 builder_ships_planar_distance(const unit& a, const unit& b)
        {
            const double3 from = a.get_position();
            const double3 to = b.get_position();
            return std::hypot(to.x - from.x, to.z - from.z);
        }
    } // namespace

    void planet_data::schedule_next_structure_builder_ship_spawn(simulation& simulation)
    {
        const player_structure_builder_definition* builder = builder_ships_definition_of(this_unit.get());
        if (builder == nullptr || !has_definition_id<unit_definition>(builder->ship.get_id()) ||
            builder->ship->build == nullptr)
        {
            return;
        }
        // 99.99999 rather than 100 keeps a whole number of seconds from
        // rounding up to one tick more.
        const auto ticks = static_cast<u32>(std::ceil(builder->ship->build->build_time * 99.99999f));
        next_structure_builder_ship_spawn_tick = simulation_tick(simulation.get_current_tick().value() + ticks);
    }

    void planet_data::spawn_structure_builder_ships(simulation& simulation)
    {
        unit* const planet = this_unit.get();
        VELK_ASSERT(planet != nullptr && planet->get_owner_player() != nullptr);
        const player_structure_builder_definition* builder = builder_ships_definition_of(planet);
        if (builder == nullptr || !has_definition_id<unit_definition>(builder->ship.get_id()))
        {
            return;
        }
        if (structure_builder_ships.size() >= get_structure_builder_count(false))
        {
            return;
        }
        player* const owner = planet->get_owner_player();
        if (next_structure_builder_ship_spawn_tick.has_value() &&
            simulation.get_current_tick().value() < next_structure_builder_ship_spawn_tick.value() &&
            !owner->options.is_enabled(player_option::instant_build))
        {
            return;
        }
        unit* const well = get_gravity_well();
        if (!VELK_CHECK(well != nullptr))
        {
            return;
        }
        const unit_definition& ship = *builder->ship.get();
        const gravity_well_data& well_data = *well->get_gravity_well_data();
        random_stream& stream = simulation.get_random_stream();
        std::optional<gravity_well_position> found;
        if (structures.empty())
        {
            const float_range whole_area{0.f, 1.f};
            found =
                well_data.find_free_random_position_in_move_area(stream, nullptr, 0, ship.spatial.radius, whole_area);
            if (!found.has_value())
            {
                found = well_data.make_random_position_in_move_area(stream, 0, whole_area);
            }
        }
        else
        {
            const unit& first = *structures.front();
            const f32 radius = first.get_definition()->spatial.radius;
            const float_range around{1.5f * radius, 2.f * radius};
            VELK_ASSERT(around.max_value >= around.min_value);
            found = well_data.find_free_random_position(stream, 0, nullptr, first.get_position(), ship.spatial.radius,
                                                        around);
            if (!found.has_value())
            {
                found = well_data.make_random_position(stream, first.get_position(), around);
            }
        }
        galaxy_transform start;
        start.position = builder_ships_to_world(*found);
        create_unit_params params(create_unit_source::spawn_structure_builder_ships, &ship, start);
        params.owner_player = owner;
        params.current_gravity_well = well;
        const std::optional<u64> kind = builder->special_operation_unit_kind.get_uniforms_index();
        VELK_ASSERT(kind.has_value());
        if (kind.has_value())
        {
            params.special_operation_unit_kind_index = named_integral<u64>(*kind);
        }
        if (unit* const created = simulation.get_units().stage_create_unit(params))
        {
            structure_builder_ships.push_back(created);
            created->set_owner_planet(planet);
        }
        schedule_next_structure_builder_ship_spawn(simulation);
    }

    void planet_data::assign_structure_builder_ships(simulation& simulation, bool check_permission)
    {
        std::vector<unit*> to_build;
        get_structures_to_build(to_build, check_permission);
        if (to_build.empty())
        {
            return;
        }
        const unit* const well = get_gravity_well();
        std::vector<unit*> available;
        for (unit* ship : structure_builder_ships)
        {
            const std::vector<unit_order>& orders = ship->get_orders().get_orders();
            const bool is_commanded = std::any_of(orders.begin(), orders.end(), [](const unit_order& order) {
                return order.source_type == unit_order_source_type::command;
            });
            if (is_commanded)
            {
                // A player's order comes first: what the ship is after is
                // not handed to another.
                if (unit* target = builder_ships_target_of(simulation, *ship))
                {
                    std::erase(to_build, target);
                }
            }
            else if (ship->get_current_gravity_well() == well)
            {
                available.push_back(ship);
            }
        }
        // A ship already on one of the first structures keeps it.
        for (auto ship = available.begin(); ship != available.end();)
        {
            unit* const target = builder_ships_target_of(simulation, **ship);
            const auto found = std::find(to_build.begin(), to_build.end(), target);
            if (target != nullptr && found != to_build.end() &&
                static_cast<std::size_t>(found - to_build.begin()) < available.size())
            {
                to_build.erase(found);
                ship = available.erase(ship);
            }
            else
            {
                ++ship;
            }
        }
        for (unit* structure : to_build)
        {
            if (available.empty())
            {
                break;
            }
            auto nearest = available.begin();
            for (auto ship = available.begin() + 1; ship != available.end(); ++ship)
            {
                if (builder_ships_planar_distance(**ship, *structure) <
                    builder_ships_planar_distance(**nearest, *structure))
                {
                    nearest = ship;
                }
            }
            unit& ship = **nearest;
            const std::vector<ability*>& abilities = ship.get_abilities().get_abilities();
            const ability_definition* wanted = ship.get_definition()->build_structure_ability.get_id().empty()
                                                   ? nullptr
                                                   : ship.get_definition()->build_structure_ability.get();
            const auto found = std::find_if(abilities.begin(), abilities.end(), [wanted](const ability* each) {
                return wanted != nullptr && each->get_definition() == wanted;
            });
            if (found == abilities.end())
            {
                VELK_ALERT("could not find build_structure_ability on {}", ship.to_string());
                continue;
            }
            unit_order order;
            order.type = unit_order_type::use_ability;
            order.source_type = unit_order_source_type::planet_build_structure;
            order.ability_id = (*found)->get_id();
            order.destination = destination_snapshot{structure->get_id(), std::nullopt};
            ship.get_orders().clear_orders();
            ship.get_orders().add_order(std::move(order), add_unit_order_location::back);
            available.erase(nearest);
        }
    }
} // namespace velk
