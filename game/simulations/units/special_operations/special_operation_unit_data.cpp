#include "game/simulations/units/special_operations/special_operation_unit_data.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/permissions/unit_permissions.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        bool special_operation_holds_cease_fire(const player& owner, const player& other)
        {
            return owner.alliances.has_alliance(player_alliance_type::cease_fire, other.get_player_index());
        }

        // Whether the unit counts as idle under the start condition.
        bool special_operation_is_idle(const unit& owner, special_operation_unit_duration_start_condition condition)
        {
            const unit* gravity_well = owner.get_current_gravity_well();
            const player* owner_player = owner.get_owner_player();
            switch (condition)
            {
            case special_operation_unit_duration_start_condition::immediately:
                return true;
            case special_operation_unit_duration_start_condition::when_planet_is_not_enemy: {
                if (gravity_well == nullptr)
                {
                    return true;
                }
                // A well without a planet holds no enemy planet.
                const unit* fixture = gravity_well->get_gravity_well_data()->get_primary_fixture();
                if (fixture == nullptr || fixture->get_planet_data() == nullptr)
                {
                    return true;
                }
                const player* planet_owner = fixture->get_owner_player();
                if (owner_player == nullptr || planet_owner == nullptr || owner_player == planet_owner)
                {
                    return true;
                }
                return special_operation_holds_cease_fire(*owner_player, *planet_owner);
            }
            case special_operation_unit_duration_start_condition::when_gravity_well_has_no_attackable_enemy_units: {
                if (gravity_well == nullptr || owner_player == nullptr)
                {
                    return true;
                }
                if (owner.get_definition()->ship_roles.get_primary_ship_role() == ship_role::bomb_planet)
                {
                    const unit* fixture = gravity_well->get_gravity_well_data()->get_primary_fixture();
                    if (fixture == nullptr || fixture->get_planet_data() == nullptr)
                    {
                        return true;
                    }
                    const player* planet_owner = fixture->get_owner_player();
                    if (planet_owner == nullptr || planet_owner == owner_player)
                    {
                        return true;
                    }
                    return special_operation_holds_cease_fire(*owner_player, *planet_owner);
                }
                const gravity_well_player_data* record =
                    gravity_well->get_gravity_well_data()->get_player_data(owner_player->get_player_index());
                return record == nullptr || record->get_attackable_enemy_units().empty();
            }
            case special_operation_unit_duration_start_condition::count:
                break;
            }
            VELK_CHECK(false);
            return false;
        }
    } // namespace

    void special_operation_unit_data::update(simulation& simulation, unit& owner)
    {
        const special_operation_unit_kind_definition& kind = simulation.get_uniforms().special_operation_unit.get_kind(
            _kind_index.has_value() ? special_operation_unit_kind_index(_kind_index.value())
                                    : special_operation_unit_kind_index{});
        if (!kind.duration_start_condition.has_value())
        {
            return;
        }
        const simulation_tick now = simulation.get_current_tick();
        if (special_operation_is_idle(owner, *kind.duration_start_condition))
        {
            if (!idle_start_tick.has_value())
            {
                idle_start_tick = now;
            }
        }
        else
        {
            idle_start_tick = {};
        }
        unit_orders& orders = owner.get_orders();
        if (idle_start_tick.has_value() &&
            static_cast<f64>(static_cast<u64>(now.raw_value() - idle_start_tick.raw_value()) * 10ull) * 0.001 >
                static_cast<f64>(kind.duration))
        {
            is_special_operation_over = true;
            if (owner.get_permissions().get_has_permission(unit_permission_type_can_hyperspace) &&
                !orders.has_order_of_source(unit_order_source_type::special_operation_over))
            {
                unit_order retreat;
                retreat.type = unit_order_type::retreat;
                retreat.source_type = unit_order_source_type::special_operation_over;
                orders.clear_orders(simulation, false);
                orders.add_order(retreat, add_unit_order_location::back);
            }
            return;
        }
        is_special_operation_over = false;
        orders.remove_orders_of_source(unit_order_source_type::special_operation_over);
    }

    void serialize(serializer& s, special_operation_unit_data& data)
    {
        if (s.is_reading())
        {
            // State data comes from other players and saved games: the
            // index must name one of this game's kinds.
            reader& r = s.get_reader();
            const u64 error_count = r.get_error_count();
            u64 index = data._kind_index.raw_value();
            serialize_size(s, "kind_index", index);
            const simulation_serializer_params* params = simulation_serializer_params::get(s);
            const u64 kind_count =
                params != nullptr && params->simulation != nullptr
                    ? params->simulation->get_uniforms().special_operation_unit.special_operation_unit_kinds.size()
                    : 0;
            if (r.get_error_count() != error_count)
            {
                // The reader has reported the missing or malformed key.
            }
            else if (index < kind_count)
            {
                data._kind_index = named_integral<u64>(index);
            }
            else
            {
                r.add_error(fmt::format("kind_index out of range. kind_index={} kind_count={}", index, kind_count));
            }
        }
        else
        {
            u64 index = data._kind_index.raw_value();
            serialize_size(s, "kind_index", index);
        }
        serialize_entity_ptr(s, "npc_player", data._npc_player);
        serialize(s, "is_special_operation_over", data.is_special_operation_over);
        serialize_with_default(s, "idle_start_tick", data.idle_start_tick, simulation_tick{});
    }
} // namespace velk
