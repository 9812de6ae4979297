#include "engine/utility/assert.h"
#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/abilities/unit_abilities_definition.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/formations/formation_definition.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/unit_items/unit_items_definition.h"
#include "game/simulations/units/antimatter/unit_antimatter_definition.h"
#include "game/simulations/units/asteroids/asteroid_definition.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/carriers/carrier_definition.h"
#include "game/simulations/units/debris/unit_debris_definition.h"
#include "game/simulations/units/factories/unit_factory_definition.h"
#include "game/simulations/units/fleets/fleet_definition.h"
#include "game/simulations/units/gravity_wells/gravity_well_definition.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_definition.h"
#include "game/simulations/units/health/unit_health_definition.h"
#include "game/simulations/units/levels/unit_levels_definition.h"
#include "game/simulations/units/movement/unit_hyperspace_definition.h"
#include "game/simulations/units/movement/unit_move_definition.h"
#include "game/simulations/units/orders/attack/attack_patterns/attack_pattern_definition.h"
#include "game/simulations/units/phase_lanes/phase_lane_definition.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/providers/ship_component_shop_definition.h"
#include "game/simulations/units/providers/unit_culture_provider_definition.h"
#include "game/simulations/units/providers/unit_passive_income_base_income_rates.h"
#include "game/simulations/units/providers/unit_research_provider_definition.h"
#include "game/simulations/units/providers/unit_ruler_ship_definition.h"
#include "game/simulations/units/providers/unit_unity_provider_definition.h"
#include "game/simulations/units/rally_points/rally_point_definition.h"
#include "game/simulations/units/skins/unit_skin_requirement_checks.h"
#include "game/simulations/units/strikecraft/strikecraft_definition.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/trade/trade_port_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/user_interface/unit_user_interface_definition.h"
#include "game/simulations/weapons/unit_weapons_definition.h"
#include "game/uniforms/game_uniforms.h"

#include <fmt/format.h>

namespace velk
{
    namespace unit_definition_validation_detail
    {
        // The rules between the parts that make a unit a map object and the
        // parts such units cannot have.
        void validate_map_object_parts(const unit_definition& definition, validation_error_sink& errors)
        {
            const std::pair<bool, const char*> parts[] = {{definition.gravity_well != nullptr, "gravity_well"},
                                                          {definition.phase_lane != nullptr, "phase_lane"},
                                                          {definition.rally_point != nullptr, "rally_point"}};
            for (const auto& [is_present, key] : parts)
            {
                if (!is_present)
                {
                    continue;
                }
                if (!definition.skin_groups.empty())
                {
                    errors.add_error(fmt::format("Cannot have both skins and {} in the same unit.", key));
                }
                if (definition.user_interface != nullptr)
                {
                    errors.add_error(fmt::format("Cannot have both user_interface and {} in the same unit.", key));
                }
            }
        }

        void validate_gravity_well(const gravity_well_definition& well, validation_error_sink& errors)
        {
            check_greater_than_zero(errors, "gravity_well_jump_node_radius", well.gravity_well_jump_node_radius);
            check_greater_than_zero(errors, "gravity_well_outer_move_area_distance",
                                    well.gravity_well_outer_move_area_distance);
            check_greater_than_zero(errors, "gravity_well_vertical_plane_max_distance",
                                    well.gravity_well_vertical_plane_max_distance);
            check_greater_than_zero(errors, "gravity_well_vertical_plane_return_distance",
                                    well.gravity_well_vertical_plane_return_distance);
            check_at_least(errors, "min_gravity_well_inner_move_area_distance",
                           well.min_gravity_well_inner_move_area_distance, 2000.f);
            if (!(well.gravity_well_vertical_plane_max_distance > well.gravity_well_vertical_plane_return_distance))
            {
                errors.add_error(fmt::format("gravity_well_vertical_plane_return_distance({}) must be less than "
                                             "gravity_well_vertical_plane_max_distance({})",
                                             well.gravity_well_vertical_plane_return_distance,
                                             well.gravity_well_vertical_plane_max_distance));
            }
        }

        void validate_planet(const unit_definition& definition, validation_error_sink& errors)
        {
            const planet_definition& planet = *definition.planet;
            validate_skin_name_requirement(errors, definition, "planet");
            validate_skin_stage_requirement(errors, definition, skin_stage_requirement::main_view_icon, "planet");
            validate_skin_gui_requirement(errors, definition, skin_gui_requirement::hud_picture, "planet");
            if (!definition.tags.empty())
            {
                errors.add_error("planets cannot have tags. Use its planet_type instead.");
            }
            check_non_negative(errors, "build_distance_from_inner_move_radius",
                               planet.build_distance_from_inner_move_radius);
            // Without a user interface part a planet can neither move nor attack.
            if (definition.user_interface != nullptr)
            {
                validate_is_false(errors, "planet can_move", definition.user_interface->can_move);
                validate_is_false(errors, "planet can_attack", definition.user_interface->can_attack);
            }
            validate_asteroid_tier_counts(planet, errors);
            if (definition.items == nullptr)
            {
                errors.add_error("planet requires items");
            }
            if (definition.unit_factory != nullptr)
            {
                errors.add_error("planet cannot have unit_factory");
            }
            if (planet.destroyed_planet.has_value())
            {
                check_definition_id<unit_skin_definition>(errors, planet.destroyed_planet->skin.get_id());
            }
        }

        void validate_spawn_debris(const unit_definition& definition, validation_error_sink& errors)
        {
            const spawn_debris_definition& spawn = *definition.spawn_debris;
            check_greater_than_zero(errors, "spawn_debris_time", spawn.spawn_debris_time);
            if (definition.health == nullptr)
            {
                errors.add_error("spawn_debris requires health");
            }
            else if (!(definition.health->release_time_after_death > spawn.spawn_debris_time))
            {
                errors.add_error("spawn_debris_time must be < release_time_after_death");
            }
            for (const std::unique_ptr<debris_data>& entry : spawn.custom_debris)
            {
                if (!check_definition_id<unit_definition>(errors, entry->unit.get_id()))
                {
                    continue;
                }
                const unit_definition& piece = *entry->unit.get();
                if (piece.debris == nullptr)
                {
                    errors.add_error(fmt::format("{}:{} requires 'debris'", "unit", piece.get_name()));
                }
                if (piece.physics == nullptr)
                {
                    errors.add_error(fmt::format("{}:{} requires 'physics'", "unit", piece.get_name()));
                }
            }
            if (spawn.spawn_loot.has_value())
            {
                check_definition_id<unit_definition>(errors, spawn.spawn_loot->loot_unit.get_id());
                check_non_negative(errors, "experience_given", spawn.spawn_loot->experience_given);
            }
        }

        void validate_health(const unit_definition& definition, validation_error_sink& errors)
        {
            const unit_health_definition& health = *definition.health;
            validate_unit_health_definition(health, errors, definition);
            if (health.release_time_after_death > 0.f)
            {
                validate_skin_stage_requirement(errors, definition, skin_stage_requirement::death_sequence_group,
                                                "health");
            }
            if (!health.can_ever_be_resurrected)
            {
                return;
            }
            if (definition.strikecraft != nullptr)
            {
                errors.add_error("strikecraft cannot have can_ever_be_resurrected as true");
            }
            if (definition.structure != nullptr)
            {
                errors.add_error("structures cannot have can_ever_be_resurrected as true");
            }
            if (definition.build == nullptr)
            {
                errors.add_error("units that can be resurrected must be buildable");
            }
            else if (!(definition.build->supply_cost > 0))
            {
                errors.add_error("units that can be resurrected must have a supply_cost greater than zero");
            }
        }

        void validate_abilities(const unit_definition& definition, validation_error_sink& errors)
        {
            for (const unit_abilities_definition& group : *definition.abilities)
            {
                for (const resource_ptr<ability_definition>& ability : group.abilities)
                {
                    check_definition_id<ability_definition>(errors, ability.get_id());
                }
                if (group.required_player.has_id())
                {
                    check_definition_id<player_definition>(errors, group.required_player.get_id());
                }
            }
        }

        void validate_attack(const unit_definition& definition, validation_error_sink& errors)
        {
            const unit_attack_definition& attack = *definition.attack;
            for (const std::optional<attack_pattern_definition>* pattern :
                 {&attack.attack_pattern, &attack.immobile_attack_pattern, &attack.planet_bombing_attack_pattern})
            {
                if (pattern->has_value())
                {
                    validate_attack_pattern(**pattern, errors, definition);
                }
            }
            if (attack.immobile_attack_pattern.has_value())
            {
                validate_is_true(errors, "immobile_attack_pattern attack pattern must have type immobile",
                                 attack.immobile_attack_pattern->type == attack_pattern_type::immobile);
            }
        }

        // Every skin group holds skins, and every skin id exists.
        void check_skin_ids_in(const unit_definition& definition, validation_error_sink& errors)
        {
            for (const unit_skin_definition_group& group : definition.skin_groups)
            {
                check_greater_than_zero(errors, "skin_groups.skins.size", static_cast<i64>(group.skins.size()));
                for (const resource_ptr<unit_skin_definition>& skin : group.skins)
                {
                    check_definition_id<unit_skin_definition>(errors, skin.get_id());
                }
            }
        }

        void validate_trade_port(const trade_port_definition& trade_port, validation_error_sink& errors)
        {
            check_greater_than_zero(errors, "max_trade_ship_count", static_cast<i64>(trade_port.max_trade_ship_count));
            check_greater_than_zero(errors, "trade_ship_construction_time", trade_port.trade_ship_construction_time);
            if (check_definition_id<unit_definition>(errors, trade_port.trade_ship.get_id()))
            {
                const unit_definition& trade_ship = *trade_port.trade_ship.get();
                if (trade_ship.build != nullptr && trade_ship.build->supply_cost > 0)
                {
                    errors.add_error("trade_ship has non-zero supply cost. This will cause trade ports to put the "
                                     "player over supply.");
                }
            }
        }
    } // namespace unit_definition_validation_detail

    void unit_definition::validate(entity_definition_validation_params& params) const
    {
        using namespace unit_definition_validation_detail;
        validation_error_sink& errors = params;
        validate_map_object_parts(*this, errors);
        if (gravity_well != nullptr)
        {
            validate_gravity_well(*gravity_well, errors);
        }
        if (rally_point != nullptr)
        {
            if (unit_factory != nullptr)
            {
                errors.add_error("unit_factory not allowed for rally points.");
            }
            if (planet != nullptr)
            {
                errors.add_error("planet not allowed for rally points.");
            }
        }
        if (gravity_well_fixture != nullptr)
        {
            check_non_negative(errors, "inner_move_distance", gravity_well_fixture->inner_move_distance);
            check_non_negative(errors, "axis_rotation_speed.min_value",
                               gravity_well_fixture->axis_rotation_speed.min_value);
            check_non_negative(errors, "axis_rotation_speed.max_value",
                               gravity_well_fixture->axis_rotation_speed.max_value);
        }
        if (user_interface != nullptr)
        {
            validate_unit_user_interface_definition(*user_interface, errors, *this);
        }
        if (build != nullptr && strikecraft != nullptr)
        {
            errors.add_error("units cannot have both strikecraft and buildable unit (build) definitions");
        }
        if (structure != nullptr)
        {
            validate_structure_definition(*structure, errors, *this);
        }
        if (planet != nullptr)
        {
            validate_planet(*this, errors);
        }
        if (asteroid != nullptr)
        {
            check_non_negative(errors, "placement_radius", asteroid->placement_radius);
            check_non_negative(errors, "extraction_rate_scalar", asteroid->extraction_rate_scalar);
        }
        if (weapons != nullptr)
        {
            validate_unit_weapons_definition(*weapons, errors, *this);
            if (attack == nullptr)
            {
                errors.add_error("units that have weapons must have attack patterns");
            }
        }
        if (spawn_debris != nullptr)
        {
            validate_spawn_debris(*this, errors);
        }
        if (health != nullptr)
        {
            validate_health(*this, errors);
        }
        if (antimatter != nullptr)
        {
            antimatter->prerequisites.validate(errors);
            check_non_negative(errors, "max_antimatter", antimatter->max_antimatter);
            check_non_negative(errors, "antimatter_restore_rate", antimatter->antimatter_restore_rate);
            if (!abilities.has_value())
            {
                errors.add_error("units that have antimatter must have abilities");
            }
        }
        validate_unit_stages(stages.stages, errors, *this);
        if (levels != nullptr)
        {
            validate_unit_levels_definition(*levels, errors);
        }
        if (unit_factory != nullptr)
        {
            validate_unit_factory_definition(*unit_factory, errors,
                                             params.uniforms != nullptr ? &params.uniforms->unit_mutation : nullptr);
        }
        if (build != nullptr)
        {
            validate_unit_build_definition(*build, errors, *this);
            if (build->supply_cost > 0)
            {
                validate_skin_gui_requirement(errors, *this, skin_gui_requirement::tooltip_icon,
                                              "build.supply_cost > 0");
            }
        }
        validate_unit_spatial_definition(spatial, errors, *this);
        if (physics != nullptr)
        {
            validate_unit_physics_definition(*physics, errors);
        }
        if (hyperspace != nullptr)
        {
            if (physics == nullptr || !physics->can_move_linear)
            {
                errors.add_error("unit must have physics and can_move_linear must be true if hyperspace is available");
            }
            check_greater_than_zero(errors, "speed", hyperspace->speed);
            check_greater_than_zero(errors, "speed_between_stars", hyperspace->speed_between_stars);
            check_non_negative(errors, "charge_time", hyperspace->charge_time);
            check_non_negative(errors, "charge_time_variance", hyperspace->charge_time_variance);
            check_non_negative(errors, "min_charge_angle", hyperspace->min_charge_angle.radians);
            check_non_negative(errors, "max_charge_angle", hyperspace->max_charge_angle.radians);
        }
        if (abilities.has_value())
        {
            validate_abilities(*this, errors);
        }
        if (move != nullptr)
        {
            validate_unit_move_definition(*move, errors);
        }
        if (attack != nullptr)
        {
            validate_attack(*this, errors);
        }
        if (ai != nullptr)
        {
            validate_unit_ai_definition(*ai, errors);
        }
        if (carrier != nullptr)
        {
            check_at_most(errors, "strikecraft_kinds.size", carrier->strikecraft_kinds.size(), 10);
            check_definition_id<formation_definition>(errors, carrier->launch_destination_formation.get_id());
        }
        if (strikecraft != nullptr)
        {
            check_non_negative(errors, "build_time", strikecraft->build_time);
            check_greater_than_zero(errors, "squadron_size", static_cast<i64>(strikecraft->squadron_size));
        }
        if (items != nullptr)
        {
            validate_unit_items_definition(*items, errors, *this);
        }
        if (passive_income != nullptr)
        {
            const asset_values& rates = passive_income->base_income_rates;
            check_non_negative(errors, "credits base income rate", rates.credits);
            check_non_negative(errors, "metal base income rate", rates.metal);
            check_non_negative(errors, "crystal base income rate", rates.crystal);
        }
        if (research_provider != nullptr)
        {
            check_non_negative(errors, "provided_research_points", research_provider->provided_research_points[0]);
            check_non_negative(errors, "provided_research_points", research_provider->provided_research_points[1]);
        }
        if (culture_provider != nullptr)
        {
            culture_provider->research_prerequisites.validate(errors);
            check_non_negative(errors, "base_culture_rate", culture_provider->base_culture_rate);
            check_non_negative(errors, "base_culture_resistance_rate", culture_provider->base_culture_resistance_rate);
        }
        if (unity_provider != nullptr)
        {
            check_non_negative(errors, "provided_unity_points", unity_provider->provided_unity_points);
        }
        if (trade_port != nullptr)
        {
            validate_trade_port(*trade_port, errors);
        }
        if (ship_component_shop != nullptr)
        {
            if (ship_component_shop->required_prerequisites.has_value())
            {
                ship_component_shop->required_prerequisites->validate(errors);
            }
            if (ship_component_shop->required_ability.has_value())
            {
                check_definition_id<ability_definition>(errors, ship_component_shop->required_ability->get_id());
            }
        }
        if (ruler_ship != nullptr)
        {
            ruler_ship->prerequisites.validate(errors);
        }
        for (const unit_modifier_definition& modifier : unit_modifiers)
        {
            modifier.prerequisites.validate(errors);
        }
        if (ship_roles.has_role[static_cast<std::size_t>(ship_role::colonize)])
        {
            check_definition_id<ability_definition>(errors, colonize_ability.get_id());
        }
        if (virtual_supply_cost.has_value() && build != nullptr && build->supply_cost != 0)
        {
            errors.add_error("`virtual_supply_cost` conflicts with `build.supply_cost`. Only one should exist.");
        }
        const bool has_pip_type = user_interface != nullptr && user_interface->pip_type.has_value();
        if (get_supply_cost() > 0 && !has_pip_type)
        {
            errors.add_error("unit with supply missing user_interface.pip_type.");
        }
        check_skin_ids_in(*this, errors);
        if (!skin_groups.empty() && !action_effect_size.has_value())
        {
            errors.add_error("units with skin_groups must specify an action_effect_size");
        }
        if (fleet != nullptr)
        {
            if (can_join_fleet)
            {
                errors.add_error("fleet can_join_fleet must be false");
            }
            validate_is_false(errors, "can_be_displaced_on_collision", spatial.can_be_displaced_on_collision);
            validate_is_false(errors, "can_displace_target_on_collision", spatial.can_displace_target_on_collision);
        }
        if (can_join_fleet && !has_pip_type)
        {
            errors.add_error("can_join_fleet missing user_interface.pip_type.");
        }
    }

    void unit_definition::validate_in_player(validation_error_sink& errors, const player_definition&) const
    {
        switch (target_filter_unit_type)
        {
        case velk::target_filter_unit_type::corvette:
        case velk::target_filter_unit_type::frigate:
        case velk::target_filter_unit_type::cruiser:
        case velk::target_filter_unit_type::capital_ship:
        case velk::target_filter_unit_type::titan:
        case velk::target_filter_unit_type::starbase:
            return;
        default:
            break;
        }
        if (will_notify_enemy_player_when_entering_gravity_well_override.has_value())
        {
            errors.add_error(fmt::format(
                "will_notify_enemy_player_when_entering_gravity_well_override not valid for target_filter_unit_type:{}",
                to_string(target_filter_unit_type)));
        }
    }
} // namespace velk
