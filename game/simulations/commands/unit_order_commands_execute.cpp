#include "engine/random/random_stream.h"
#include "engine/strings/win32_marshal_string.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/abilities/ability_levels.h"
#include "game/simulations/commands/command_checks.h"
#include "game/simulations/commands/command_unit_filters.h"
#include "game/simulations/commands/commanded_units.h"
#include "game/simulations/commands/unit_order_commands.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/movement/unit_move_definition.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_name_data.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

namespace velk
{
    namespace
    {
        // The order a command gives before its own fields: from a command,
        // never overridden by the unit AI; stopping it keeps the unit's place
        // to recover to, except a rotation.
        unit_order make_unit_command_order(unit_order_type type)
        {
            unit_order order;
            order.type = type;
            order.update_recovery_position_when_stopped = type != unit_order_type::rotate;
            return order;
        }

        bool can_move_linear_unit_order(const unit& candidate)
        {
            const unit_physics_definition* physics = candidate.get_definition()->physics.get();
            return physics != nullptr && physics->can_move_linear;
        }

        // The well a destination unit lies in: itself when it is one.
        unit* get_unit_order_gravity_well(const unit& target)
        {
            return target.is_gravity_well() ? const_cast<unit*>(&target) : target.get_current_gravity_well();
        }

        // Whether the unit follows the destination's target as it moves.
        bool does_unit_order_follow_target(const unit& mover, const unit& target, bool has_offset)
        {
            if (has_offset)
            {
                return false;
            }
            if (const fleet_data* fleet = target.get_fleet_data())
            {
                return fleet->get_leader() != &mover;
            }
            return can_move_linear_unit_order(target);
        }

        f32 get_unit_order_destination_radius(const unit& mover, bool follows, bool has_offset)
        {
            const unit_move_definition* move = mover.get_definition()->move.get();
            if (move == nullptr || has_offset || !follows)
            {
                return 0.f;
            }
            return move->follow_distance;
        }

        // The unit's forward axis now.
        float3 get_unit_order_forward(const unit& turned)
        {
            return turned.get_transform().basis.r2;
        }

        void rotate_unit_order_toward(unit& turned, const float3& direction)
        {
            const f32 cosine = std::clamp(dot(get_unit_order_forward(turned), direction), -1.f, 1.f);
            if (std::acos(cosine) <= 0.017453294f)
            {
                return;
            }
            unit_order order = make_unit_command_order(unit_order_type::rotate);
            order.forward = direction;
            order.is_exclusive = true;
            order.unit_ai_override = 1;
            turned.get_orders().add_order(std::move(order), add_unit_order_location::back);
        }

        void give_unit_order_dock_or_launch(unit& strikecraft, unit_order_type type)
        {
            unit_orders& orders = strikecraft.get_orders();
            orders.clear_orders();
            orders.add_order(make_unit_command_order(type), add_unit_order_location::back);
        }

        // A carrier sends every strikecraft it holds; a strikecraft goes
        // itself; other units are skipped.
        void execute_unit_order_dock_or_launch(simulation& simulation, const std::vector<entity_id>& unit_ids,
                                               player_index issuing_player, unit_order_type type)
        {
            for (unit* each : get_commanded_units(simulation, unit_ids, issuing_player))
            {
                if (const carrier_data* carrier = each->get_carrier_data())
                {
                    for (unit* strikecraft : carrier->get_strikecraft())
                    {
                        give_unit_order_dock_or_launch(*strikecraft, type);
                    }
                }
                else if (each->get_strikecraft_data() != nullptr)
                {
                    give_unit_order_dock_or_launch(*each, type);
                }
            }
        }

        void execute_unit_order_simple(simulation& simulation, const std::vector<entity_id>& unit_ids,
                                       player_index issuing_player, unit_order_type type, bool clear)
        {
            for (unit* each : get_commanded_units(simulation, unit_ids, issuing_player))
            {
                if (clear)
                {
                    each->get_orders().clear_orders();
                }
                each->get_orders().add_order(make_unit_command_order(type), add_unit_order_location::back);
            }
        }

        // The unit's ability at the index, none for an invalid index or one
        // past its abilities.
        ability* find_unit_order_ability(unit& owner, const named_integral<u8>& index)
        {
            const std::vector<ability*>& abilities = owner.get_abilities().get_abilities();
            if (!index.has_value() || index.raw_value() >= abilities.size())
            {
                return nullptr;
            }
            return abilities[index.raw_value()];
        }
    } // namespace

    void move_command::execute(simulation& simulation, player_index issuing_player)
    {
        if (!is_finite_command_value(target_offset) || !is_finite_command_value(spacing_scalar))
        {
            return;
        }
        unit* const target = simulation.get_units().find_unit(target_id);
        if (target == nullptr || !is_valid_command_destination_unit(*target))
        {
            return;
        }
        const bool has_offset = target_offset.has_value();
        const unit* const destination_well = get_unit_order_gravity_well(*target);
        const std::vector<unit*> movers =
            get_commanded_units(simulation, mover_ids, issuing_player, [](const unit& candidate) {
                return can_move_linear_unit_order(candidate) && is_valid_command_destination_unit(candidate);
            });
        for (unit* mover : movers)
        {
            unit_orders& orders = mover->get_orders();
            if (!is_queued)
            {
                orders.clear_orders();
            }
            if (!has_offset && target == mover)
            {
                orders.add_order(make_unit_command_order(unit_order_type::stop), add_unit_order_location::back);
                continue;
            }
            unit_order order = make_unit_command_order(unit_order_type::move);
            order.destination = destination_snapshot{target_id, target_offset};
            order.unit_ai_override = destination_well != mover->get_current_gravity_well() ? 2 : 0;
            order.allow_hyperspace = true;
            order.do_threat_avoidance_pathing = do_threat_avoidance_pathing;
            order.follow_target = does_unit_order_follow_target(*mover, *target, has_offset);
            order.arrival_range = get_unit_order_destination_radius(*mover, order.follow_target, has_offset);
            orders.add_order(std::move(order), add_unit_order_location::back);
        }
    }

    void rotate_command::execute(simulation& simulation, player_index issuing_player)
    {
        if (!is_finite_command_value(forward))
        {
            return;
        }
        const std::vector<unit*> rotatable =
            get_commanded_units(simulation, unit_ids, issuing_player, can_rotate_command_unit);
        if (rotatable.empty())
        {
            return;
        }
        // The leader is the first movable unit, else the first that turns.
        const auto movable = std::find_if(rotatable.begin(), rotatable.end(),
                                          [](const unit* each) { return can_move_linear_unit_order(*each); });
        const unit* const leader = movable != rotatable.end() ? *movable : rotatable.front();
        if (get_unit_order_gravity_well(*leader) == nullptr)
        {
            return;
        }
        const float3 flat{forward.x, 0.f, forward.z};
        const float3 direction = flat.get_normalized_or_x_axis();
        // Formations come with the formations: until then no unit is a
        // formation member, so every unit turns on its own.
        for (unit* each : rotatable)
        {
            rotate_unit_order_toward(*each, direction);
        }
    }

    void attack_command::execute(simulation& simulation, player_index issuing_player)
    {
        // A target named twice is taken once: a list of one id repeated
        // would otherwise be copied into every attacker's order.
        std::vector<unit*> targets;
        std::unordered_set<u32> named;
        for (const entity_id id : target_ids)
        {
            unit* const target = simulation.get_units().find_unit(id);
            if (target != nullptr && is_valid_command_destination_unit(*target) && named.insert(id.raw_value()).second)
            {
                targets.push_back(target);
            }
        }
        if (targets.empty())
        {
            return;
        }
        const std::vector<unit*> attackers = get_commanded_units(simulation, attacker_ids, issuing_player);
        if (attackers.empty())
        {
            return;
        }
        if (focus_fire)
        {
            const double3 from = attackers.front()->get_position();
            const auto squared_distance = [&from](const unit* each) {
                const double3 d = each->get_position() - from;
                return d.x * d.x + d.y * d.y + d.z * d.z;
            };
            std::stable_sort(targets.begin(), targets.end(),
                             [&](const unit* a, const unit* b) { return squared_distance(a) < squared_distance(b); });
        }
        const unit* const first_target_well = targets.front()->get_current_gravity_well();
        for (unit* attacker : attackers)
        {
            unit_order order = make_unit_command_order(unit_order_type::attack);
            order.focus_fire = focus_fire;
            order.allow_hyperspace = attacker->get_current_gravity_well() != first_target_well;
            order.target_ids.reserve(targets.size());
            if (focus_fire)
            {
                for (const unit* target : targets)
                {
                    order.target_ids.push_back(target->get_id());
                }
            }
            else
            {
                for (const std::size_t taken :
                     draw_command_removal_order(simulation.get_random_stream(), targets.size()))
                {
                    order.target_ids.push_back(targets[taken]->get_id());
                }
            }
            unit_orders& orders = attacker->get_orders();
            if (!is_queued)
            {
                orders.clear_orders();
            }
            orders.add_order(std::move(order), add_unit_order_location::back);
        }
    }

    void retreat_command::execute(simulation& simulation, player_index issuing_player)
    {
        execute_unit_order_simple(simulation, unit_ids, issuing_player, unit_order_type::retreat, !is_queued);
    }

    void stop_units_command::execute(simulation& simulation, player_index issuing_player)
    {
        execute_unit_order_simple(simulation, unit_ids, issuing_player, unit_order_type::stop, true);
    }

    void change_unit_ai_auto_order_mode_command::execute(simulation& simulation, player_index issuing_player)
    {
        const std::vector<unit*> units = get_commanded_units(simulation, unit_ids, issuing_player);
        if (units.empty())
        {
            return;
        }
        const auto source = std::find_if(units.begin(), units.end(),
                                         [this](const unit* each) { return each->get_id() == source_unit_id; });
        const unit* const source_unit = source != units.end() ? *source : units.front();
        constexpr u32 mode_count = 3;
        const u32 current = source_unit->get_ai().get_auto_order_mode_state().mode % mode_count;
        const u32 mode = (current + (is_forward ? 1 : mode_count - 1)) % mode_count;
        for (unit* each : units)
        {
            each->get_ai().set_auto_order_mode(simulation, mode, std::nullopt);
        }
    }

    void use_ability_command::execute(simulation& simulation, player_index issuing_player)
    {
        if (!is_finite_command_value(target_offset) || !ability_index.has_value())
        {
            return;
        }
        if (target_id.has_value())
        {
            const unit* const target = simulation.get_units().find_unit(target_id);
            if (target == nullptr || !is_valid_command_destination_unit(*target))
            {
                return;
            }
        }
        for (unit* user : get_commanded_units(simulation, user_ids, issuing_player))
        {
            const ability* const used = find_unit_order_ability(*user, ability_index);
            // Only abilities with active actions can be used.
            if (used == nullptr || !used->get_definition()->has_active_action())
            {
                continue;
            }
            unit_order order = make_unit_command_order(unit_order_type::use_ability);
            order.ability_id = used->get_id();
            order.destination = destination_snapshot{target_id, target_offset};
            order.allow_hyperspace = true;
            user->get_orders().add_order(std::move(order),
                                         is_queued ? add_unit_order_location::back : add_unit_order_location::front);
        }
    }

    void increase_ability_level_command::execute(simulation& simulation, player_index issuing_player)
    {
        const player* const raising = find_command_player(simulation, issuing_player);
        unit* const ability_owner = get_commanded_unit(simulation, ability_owner_id, issuing_player);
        ability* const raised =
            ability_owner != nullptr ? find_unit_order_ability(*ability_owner, ability_index) : nullptr;
        if (raising != nullptr && raised != nullptr)
        {
            try_increase_ability_level(simulation, *raised, *ability_owner, raising);
        }
    }

    void toggle_is_ability_auto_cast_enabled_command::execute(simulation& simulation, player_index issuing_player)
    {
        const std::vector<unit*> units = get_commanded_units(simulation, unit_ids, issuing_player);
        // The first unit with an ability at the index decides: every
        // ability there that can cast itself takes the opposite of its flag.
        std::optional<bool> enabled;
        for (unit* each : units)
        {
            if (const ability* const first = find_unit_order_ability(*each, ability_index))
            {
                enabled = !first->is_auto_cast_enabled();
                break;
            }
        }
        if (!enabled.has_value())
        {
            return;
        }
        for (unit* each : units)
        {
            ability* const toggled = find_unit_order_ability(*each, ability_index);
            if (toggled != nullptr && toggled->get_definition()->has_auto_cast())
            {
                toggled->set_is_auto_cast_enabled(*enabled);
            }
        }
    }

    // The jump-with-formation switch comes with the formations.
    void toggle_is_jump_with_formation_enabled_command::execute(simulation&, player_index) {}

    void rename_unit_command::execute(simulation& simulation, player_index issuing_player)
    {
        unit* const renamed = get_commanded_unit(simulation, unit_id, issuing_player);
        if (renamed == nullptr || renamed->get_name_data() == nullptr)
        {
            return;
        }
        const player* const owner = renamed->get_owner_player();
        if (owner == nullptr || owner->get_player_index() != issuing_player)
        {
            return;
        }
        // The name is saved and sent to every peer: it is kept short and
        // free of control characters whatever the sender put in it.
        renamed->get_name_data()->name = wide_to_utf8_string(make_command_text(name));
    }

    void dock_command::execute(simulation& simulation, player_index issuing_player)
    {
        execute_unit_order_dock_or_launch(simulation, unit_ids, issuing_player, unit_order_type::dock);
    }

    void launch_command::execute(simulation& simulation, player_index issuing_player)
    {
        execute_unit_order_dock_or_launch(simulation, unit_ids, issuing_player, unit_order_type::launch);
    }

    void set_rally_point_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const owner = find_command_player(simulation, issuing_player);
        if (owner == nullptr || !is_finite_command_value(destination))
        {
            return;
        }
        const std::vector<unit*> factories =
            get_commanded_units(simulation, unit_ids, issuing_player,
                                [](const unit& candidate) { return candidate.get_unit_factory() != nullptr; });
        // A rally point nobody uses would stay behind: without a factory to
        // take it none is made.
        if (factories.empty())
        {
            return;
        }
        unit* const target = simulation.get_units().find_unit(destination.unit_id);
        if (target == nullptr || (!destination.offset.has_value() && !is_valid_command_destination_unit(*target)))
        {
            return;
        }
        unit* const rally_point =
            simulation.get_units().create_rally_point_formation(owner, velk::destination{target, destination.offset});
        if (rally_point == nullptr)
        {
            return;
        }
        for (unit* factory : factories)
        {
            factory->get_unit_factory()->set_rally_point(simulation, rally_point, 0);
        }
    }

    // Item abilities come with the unit items.
    void use_item_ability_command::execute(simulation&, player_index) {}

    // Item abilities come with the unit items.
    void toggle_is_item_ability_auto_cast_enabled_command::execute(simulation&, player_index) {}

    void toggle_scuttle_units_command::execute(simulation& simulation, player_index issuing_player)
    {
        const simulation_tick now = simulation.get_current_tick();
        for (unit* each : get_commanded_units(simulation, unit_ids, issuing_player))
        {
            simulation_tick& scuttle_start = each->get_health().scuttle_timer;
            if (stop_scuttle)
            {
                scuttle_start = simulation_tick();
            }
            else if (!scuttle_start.has_value())
            {
                scuttle_start = now;
            }
        }
    }

    void toggle_do_threat_avoidance_pathing_command::execute(simulation& simulation, player_index issuing_player)
    {
        unit* const fleet = get_commanded_unit(simulation, fleet_id, issuing_player, is_fleet_command_unit);
        if (fleet == nullptr)
        {
            return;
        }
        fleet_data& data = *fleet->get_fleet_data();
        data.set_do_threat_avoidance_pathing(!data.get_do_threat_avoidance_pathing());
    }
} // namespace velk
