#include "game/simulations/units/unit_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/abilities/unit_abilities_definition.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/pre_load_entity_definition_params.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/simulations/exotics/exotic_factory_definition.h"
#include "game/simulations/formations/formation_definition.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/unit_items/unit_items_definition.h"
#include "game/simulations/units/antimatter/unit_antimatter_definition.h"
#include "game/simulations/units/asteroids/asteroid_definition.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/carriers/carrier_definition.h"
#include "game/simulations/units/debris/unit_debris_definition.h"
#include "game/simulations/units/factories/unit_factory_definition.h"
#include "game/simulations/units/fleets/fleet_definition.h"
#include "game/simulations/units/formations/unit_formation_definition.h"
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
#include "game/simulations/units/torpedos/torpedo_definition.h"
#include "game/simulations/units/trade/trade_port_definition.h"
#include "game/simulations/units/user_interface/unit_user_interface_definition.h"
#include "game/simulations/weapons/unit_weapons_definition.h"
#include "game/simulations/weapons/weapon_definition.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

namespace velk
{
    namespace unit_definition_detail
    {
        // The checksum of an optional part: its own when present, else 0.
        template <typename PartT> u32 make_part_checksum(const std::unique_ptr<PartT>& part)
        {
            return part != nullptr ? make_checksum(*part) : 0u;
        }

        u32 flag_checksum(bool value)
        {
            return value ? 1u : 0u;
        }

        // Pre-loads a referenced definition once it exists, and what it refers to.
        template <typename T>
        void pre_load_definition(pre_load_entity_definition_params& params, const resource_ptr<T>& ptr)
        {
            if (!has_definition_id<T>(ptr.get_id()))
            {
                return;
            }
            T* definition = ptr.get();
            if (params.try_begin(*definition))
            {
                definition->pre_load(params);
            }
        }
    } // namespace unit_definition_detail

    unit_definition::unit_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    unit_definition::unit_definition(std::string name) : entity_definition(resource_id(std::move(name)), {}) {}

    unit_definition::~unit_definition() = default;

    void unit_definition::serialize(serializer& s)
    {
        serialize_with_default(s, "spatial", spatial, unit_spatial_definition{});
        serialize_unique_ptr(s, "gravity_well", gravity_well);
        serialize_unique_ptr(s, "phase_lane", phase_lane);
        serialize_unique_ptr(s, "rally_point", rally_point);
        serialize_unique_ptr(s, "gravity_well_fixture", gravity_well_fixture);
        serialize_unique_ptr(s, "physics", physics);
        serialize_unique_ptr(s, "hyperspace", hyperspace);
        serialize_unique_ptr(s, "move", move);
        serialize_unique_ptr(s, "attack", attack);
        serialize_unique_ptr(s, "ai", ai);
        serialize_with_default(s, "ai_attack_target", ai_attack_target, unit_ai_attack_target_definition{});
        serialize_with_default(s, "player_ai", player_ai, unit_player_ai_definition{});
        serialize_unique_ptr(s, "user_interface", user_interface);
        serialize_unique_ptr(s, "structure", structure);
        serialize_unique_ptr(s, "planet", planet);
        serialize_unique_ptr(s, "asteroid", asteroid);
        serialize_unique_ptr(s, "weapons", weapons);
        serialize_unique_ptr(s, "formation", formation);
        serialize_unique_ptr(s, "debris", debris);
        serialize_unique_ptr(s, "spawn_debris", spawn_debris);
        serialize_unique_ptr(s, "health", health);
        serialize_unique_ptr(s, "antimatter", antimatter);
        serialize_unique_ptr(s, "levels", levels);
        serialize_unique_ptr(s, "unit_factory", unit_factory);
        serialize_unique_ptr(s, "exotic_factory", exotic_factory);
        serialize_unique_ptr(s, "build", build);
        serialize_unique_ptr(s, "torpedo", torpedo);
        serialize_unique_ptr(s, "carrier", carrier);
        serialize_unique_ptr(s, "strikecraft", strikecraft);
        serialize_unique_ptr(s, "items", items);
        serialize_unique_ptr(s, "passive_income", passive_income);
        serialize_unique_ptr(s, "research_provider", research_provider);
        serialize_unique_ptr(s, "culture_provider", culture_provider);
        serialize_unique_ptr(s, "unity_provider", unity_provider);
        serialize_unique_ptr(s, "trade_port", trade_port);
        serialize_unique_ptr(s, "ship_component_shop", ship_component_shop);
        serialize_unique_ptr(s, "ruler_ship", ruler_ship);
        serialize_unique_ptr(s, "fleet", fleet);
        serialize_optional_vector(s, "unit_modifiers", unit_modifiers);
        serialize_unit_stages_component(s, "stages", stages);
        serialize_with_default(s, "target_filter_unit_type", target_filter_unit_type,
                               velk::target_filter_unit_type::untargetable);
        serialize_optional_vector(s, "tags", tags);
        serialize_optional_i32(s, "virtual_supply_cost", virtual_supply_cost);
        serialize_bool_with_default(s, "is_buff_agent", is_buff_agent, false);
        serialize_bool_with_default(s, "is_loot_collector", is_loot_collector, false);
        serialize_bool_with_default(s, "is_orbital_cannon_shell", is_orbital_cannon_shell, false);
        serialize_bool_with_default(s, "is_phase_lane_stabilizer", is_phase_lane_stabilizer, false);
        serialize_bool_with_default(s, "is_phase_resonance_synchronizer", is_phase_resonance_synchronizer, false);
        serialize_bool_with_default(s, "is_jump_inhibitor", is_jump_inhibitor, false);
        serialize_bool_with_default(s, "is_envoy", is_envoy, false);
        serialize_optional_bool(s, "will_notify_enemy_player_when_entering_gravity_well_override",
                                will_notify_enemy_player_when_entering_gravity_well_override);
        serialize_bool_with_default(s, "is_always_detected", is_always_detected, false);
        detail::serialize_optional_using(
            s, "abilities", abilities,
            [](serializer& s, std::string_view key, std::vector<unit_abilities_definition>& groups) {
                serialize_vector(s, key, groups);
            });
        serialize_bool_with_default(s, "can_player_automation_auto_level_up_abilities",
                                    can_player_automation_auto_level_up_abilities, true);
        serialize_ship_roles(s, "ship_roles", ship_roles);
        serialize_resource_ptr_with_default(s, "colonize_ability", colonize_ability, "");
        serialize_resource_ptr_with_default(s, "build_structure_ability", build_structure_ability, "");
        serialize_optional_vector(s, "skin_groups", skin_groups);
        serialize_optional_vector(s, "child_meshes", child_meshes);
        serialize_optional(s, "action_effect_size", action_effect_size);
        serialize_bool_with_default(s, "can_join_fleet", can_join_fleet, false);
        serialize_bool_with_default(s, "can_add_to_kill_statistics", can_add_to_kill_statistics, true);
        if (s.is_reading() && physics != nullptr)
        {
            physics->update_from_spatial_radius(spatial.radius);
        }
    }

    void unit_definition::make_checksum(u32& checksum) const
    {
        using unit_definition_detail::flag_checksum;
        using unit_definition_detail::make_part_checksum;
        u32 sum = velk::make_checksum(spatial) + make_part_checksum(gravity_well) + make_part_checksum(phase_lane) +
                  make_part_checksum(gravity_well_fixture) + make_part_checksum(physics) +
                  make_part_checksum(hyperspace) + make_part_checksum(move) + make_part_checksum(attack) +
                  make_part_checksum(ai) + velk::make_checksum(ai_attack_target) + velk::make_checksum(player_ai);
        if (user_interface != nullptr)
        {
            sum += flag_checksum(user_interface->can_be_controlled);
        }
        sum += make_part_checksum(structure) + make_part_checksum(planet) + make_part_checksum(asteroid) +
               make_part_checksum(weapons) + make_part_checksum(formation) + make_part_checksum(debris) +
               make_part_checksum(spawn_debris) + make_part_checksum(health) + make_part_checksum(antimatter) +
               make_part_checksum(levels) + make_part_checksum(unit_factory) + make_part_checksum(exotic_factory) +
               make_part_checksum(build) + make_part_checksum(carrier) + make_part_checksum(strikecraft) +
               make_part_checksum(items) + make_part_checksum(passive_income) + make_part_checksum(research_provider) +
               make_part_checksum(culture_provider);
        if (unity_provider != nullptr)
        {
            sum += fletcher32_of(unity_provider->provided_unity_points);
        }
        sum += make_part_checksum(trade_port) + make_part_checksum(ship_component_shop);
        if (ruler_ship != nullptr)
        {
            sum += velk::make_checksum(ruler_ship->prerequisites);
        }
        sum += make_list_checksum(
            unit_modifiers, [](const unit_modifier_definition& modifier) { return velk::make_checksum(modifier); });
        sum += velk::make_checksum(stages) + static_cast<u32>(target_filter_unit_type) + make_checksum_unit_tags(tags);
        if (virtual_supply_cost.has_value())
        {
            sum += static_cast<u32>(*virtual_supply_cost) + 1;
        }
        sum += flag_checksum(is_buff_agent) + flag_checksum(is_loot_collector) +
               flag_checksum(is_orbital_cannon_shell) + flag_checksum(is_phase_lane_stabilizer) +
               flag_checksum(is_phase_resonance_synchronizer) + flag_checksum(is_jump_inhibitor) +
               flag_checksum(is_envoy);
        if (will_notify_enemy_player_when_entering_gravity_well_override.has_value())
        {
            sum += flag_checksum(*will_notify_enemy_player_when_entering_gravity_well_override) + 1;
        }
        sum += flag_checksum(is_always_detected);
        if (abilities.has_value())
        {
            sum += make_list_checksum(
                *abilities, [](const unit_abilities_definition& group) { return velk::make_checksum(group); });
        }
        sum += flag_checksum(can_player_automation_auto_level_up_abilities) + velk::make_checksum(ship_roles) +
               make_text_checksum(colonize_ability.get_id().get_text()) +
               make_text_checksum(build_structure_ability.get_id().get_text()) + flag_checksum(can_join_fleet) +
               flag_checksum(can_add_to_kill_statistics);
        checksum += sum;
    }

    void unit_definition::pre_load(pre_load_entity_definition_params& params)
    {
        using unit_definition_detail::pre_load_definition;
        params.try_begin(*this);
        if (params.skin_offset.has_value())
        {
            if (const resource_ptr<unit_skin_definition>* skin = find_unit_skin(params.player, *params.skin_offset))
            {
                pre_load_definition(params, *skin);
            }
        }
        else
        {
            for (const unit_skin_definition_group& group : skin_groups)
            {
                for (const resource_ptr<unit_skin_definition>& skin : group.skins)
                {
                    pre_load_definition(params, skin);
                }
            }
        }
        for (const unit_child_mesh_definition& child_mesh : child_meshes)
        {
            pre_load_definition(params, child_mesh.required_unit_item);
            pre_load_definition(params, child_mesh.hidden_by_unit_item);
        }
        if (weapons != nullptr)
        {
            for (const unit_weapon_definition& mount : weapons->weapons)
            {
                pre_load_definition(params, mount.weapon);
            }
        }
        if (abilities.has_value())
        {
            for (const unit_abilities_definition& group : *abilities)
            {
                for (const resource_ptr<ability_definition>& ability : group.abilities)
                {
                    pre_load_definition(params, ability);
                }
            }
        }
        if (trade_port != nullptr)
        {
            pre_load_definition(params, trade_port->trade_ship);
        }
        if (planet != nullptr && planet->destroyed_planet.has_value())
        {
            pre_load_definition(params, planet->destroyed_planet->skin);
        }
        if (spawn_debris != nullptr)
        {
            for (const std::unique_ptr<debris_data>& entry : spawn_debris->custom_debris)
            {
                pre_load_definition(params, entry->unit);
            }
            if (spawn_debris->spawn_loot.has_value() && spawn_debris->spawn_loot->loot_name.has_id() &&
                resource_ptr<localized_text>::s_factory != nullptr)
            {
                spawn_debris->spawn_loot->loot_name.refresh();
            }
        }
    }

    void unit_definition::resolve_references(resolve_references_params& params)
    {
        for (unit_tag& tag : tags)
        {
            tag.resolve_uniforms_index(params, "unit_definition");
        }
        if (unit_factory != nullptr)
        {
            for (unit_build_kind& kind : unit_factory->build_kinds)
            {
                kind.resolve_uniforms_index(params.uniforms);
            }
        }
        if (build != nullptr)
        {
            build->build_kind.resolve_uniforms_index(params.uniforms);
        }
        if (planet != nullptr)
        {
            planet->planet_type.resolve_uniforms_index(params.uniforms, params.errors);
        }
        if (carrier != nullptr)
        {
            for (strikecraft_kind& kind : carrier->strikecraft_kinds)
            {
                kind.resolve_uniforms_index(params);
            }
        }
        if (strikecraft != nullptr)
        {
            strikecraft->kind.resolve_uniforms_index(params);
        }
        if (trade_port != nullptr)
        {
            trade_port->special_operation_unit_kind.resolve_uniforms_index(params.uniforms);
        }
        if (abilities.has_value())
        {
            for (unit_abilities_definition& group : *abilities)
            {
                if (group.required_special_operation_unit_kind.has_value())
                {
                    group.required_special_operation_unit_kind->resolve_uniforms_index(params.uniforms);
                }
            }
        }
    }

    i32 unit_definition::get_supply_cost() const
    {
        if (virtual_supply_cost.has_value())
        {
            return *virtual_supply_cost;
        }
        return build != nullptr ? build->supply_cost : 0;
    }

    bool unit_definition::names_ability(const resource_id& ability) const
    {
        if (!abilities.has_value())
        {
            return false;
        }
        for (const unit_abilities_definition& group : *abilities)
        {
            for (const resource_ptr<ability_definition>& candidate : group.abilities)
            {
                if (candidate.get_id() == ability)
                {
                    return true;
                }
            }
        }
        return false;
    }

    const unit_skin_definition* unit_definition::get_unit_skin(const player* player, u64 skin_offset) const
    {
        const resource_ptr<unit_skin_definition>* skin = find_unit_skin(player, skin_offset);
        return skin != nullptr ? skin->get() : nullptr;
    }

    const resource_ptr<unit_skin_definition>* unit_definition::find_unit_skin(const player* player,
                                                                              u64 skin_offset) const
    {
        std::optional<u64> chosen_group;
        if (player != nullptr)
        {
            chosen_group = player->get_unit_skin_group_index(*this);
        }
        const u64 group_index = chosen_group.value_or(0);
        if (skin_groups.empty())
        {
            return nullptr;
        }
        const unit_skin_definition_group* group = &skin_groups.front();
        if (group_index < skin_groups.size())
        {
            group = &skin_groups[group_index];
        }
        else
        {
            VELK_ALERT("selected unit_skin_group_index out of bounds. unit={} , group_index={}", get_name(),
                       group_index);
        }
        // A group without skins passes nothing on; validation reports it.
        if (group->skins.empty() || resource_ptr<unit_skin_definition>::s_factory == nullptr)
        {
            return nullptr;
        }
        return &group->skins[skin_offset % group->skins.size()];
    }

    const unit_skin_stage* unit_definition::get_skin_stage(const player* player, u64 skin_offset) const
    {
        const unit_skin_definition* skin = get_unit_skin(player, skin_offset);
        if (skin == nullptr || skin->skin_stages.empty())
        {
            return nullptr;
        }
        const named_integral<u8> stage_index = get_unit_stage_index_for_player(*this, player);
        // A skin with fewer stages than the unit is reported by validation.
        if (stage_index.raw_value() >= skin->skin_stages.size())
        {
            return nullptr;
        }
        return &skin->skin_stages[stage_index.raw_value()];
    }

    const unit_gui_definition& unit_definition::get_gui_definition(const player* player) const
    {
        const unit_skin_stage* stage = get_skin_stage(player, 0);
        if (stage != nullptr && stage->gui != nullptr)
        {
            return *stage->gui;
        }
        VELK_ALERT("unit_definition has no gui_definition : {}", get_name());
        static const unit_gui_definition empty_gui_definition{};
        return empty_gui_definition;
    }
} // namespace velk
