#include "engine/serialization/enum_names.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/json/make_json_schema_transform.h"
#include "engine/utility/float_range.h"
#include "game/simulations/abilities/unit_abilities_definition.h"
#include "game/simulations/entities/json_schema_shorthands.h"
#include "game/simulations/exotics/exotic_factory_definition.h"
#include "game/simulations/exotics/exotic_type.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/players/economy/asset_values.h"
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
#include "game/simulations/units/strikecraft/strikecraft_definition.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/structures/structure_planet_modifier_definition.h"
#include "game/simulations/units/trade/trade_port_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/user_interface/unit_user_interface_definition.h"
#include "game/simulations/weapons/unit_weapons_definition.h"

namespace velk
{
    namespace unit_definition_schema_detail
    {
        using json_schema_shorthands::make_array_of;
        using json_schema_shorthands::make_empty_object;
        using json_schema_shorthands::make_ref;
        using json_schema_shorthands::make_type;
    } // namespace unit_definition_schema_detail

    json_schema unit_definition::make_json_schema()
    {
        using namespace unit_definition_schema_detail;
        json_schema schema;
        schema.set_title("Unit");
        schema.set_description("A unit definition: the parts a unit has and their settings.");

        // The shared definitions, in the order they are added.
        schema.add_def("ability_definition_ptr", make_type(json_schema_type::string));
        schema.add_def("asset_values", make_json_schema_asset_values());
        schema.add_def("asteroid_definition", make_json_schema_asteroid_definition());
        schema.add_def("attack_pattern", make_json_schema_attack_pattern());
        schema.add_def("basis", make_json_schema_transform());
        schema.add_def("brush_ptr", make_type(json_schema_type::string));
        schema.add_def("torpedo_definition", make_empty_object());
        schema.add_def("carrier_definition", make_json_schema_carrier_definition());
        schema.add_def("destroyed_planet_definition", make_json_schema_destroyed_planet_definition());
        schema.add_def("exotic_factory_definition", make_json_schema_exotic_factory_definition());
        schema.add_def("exotic_type_count", make_json_schema_exotic_type_count());
        schema.add_def("exotic_type_count_vector", make_array_of(make_ref("exotic_type_count")));
        schema.add_def("fleet_definition", make_json_schema_fleet_definition());
        schema.add_def("float3", json_schema_property::from_items(json_schema_items::make_float3()));
        schema.add_def("float_range", float_range::make_json_schema());
        schema.add_def("gravity_well", make_json_schema_gravity_well_definition());
        schema.add_def("localized_text_ptr", make_type(json_schema_type::string));
        schema.add_def("gravity_well_fixture", make_json_schema_gravity_well_fixture_definition());
        schema.add_def("planet_definition", make_json_schema_planet_definition());
        schema.add_def("player_definition_ptr", make_type(json_schema_type::string));
        schema.add_def("phase_lane", make_json_schema_phase_lane_definition());
        schema.add_def("physics", make_json_schema_unit_physics_definition());
        schema.add_def("prerequisites", make_json_schema_research_prerequisites_set());
        schema.add_def("rally_point", make_empty_object());
        schema.add_def("ship_component_shop_definition", make_json_schema_ship_component_shop_definition());
        schema.add_def("spawn_debris_definition", make_json_schema_spawn_debris_definition());
        schema.add_def("strikecraft_definition", make_json_schema_strikecraft_definition());
        schema.add_def("structure_definition", make_json_schema_structure_definition());
        schema.add_def("structure_planet_modifier_definition", make_json_schema_structure_planet_modifier_definition());
        schema.add_def("trade_port_definition", make_json_schema_trade_port_definition());
        schema.add_def("unit_abilities_definition", make_json_schema_unit_abilities_definition());
        schema.add_def("unit_ai_attack_target_definition", make_json_schema_unit_ai_attack_target_definition());
        schema.add_def("unit_ai_definition", make_json_schema_unit_ai_definition());
        schema.add_def("unit_ai_pursuit_definition", make_json_schema_unit_ai_pursuit_definition());
        schema.add_def("unit_antimatter_definition", make_json_schema_unit_antimatter_definition());
        schema.add_def("unit_attack_definition", make_json_schema_unit_attack_definition());
        schema.add_def("unit_build_definition", make_json_schema_unit_build_definition());
        schema.add_def("unit_child_mesh_definition", make_json_schema_unit_child_mesh_definition());
        schema.add_def("unit_culture_provider_definition", make_json_schema_unit_culture_provider_definition());
        schema.add_def("unit_debris_definition", make_json_schema_unit_debris_definition());
        schema.add_def("unit_definition_ptr", make_type(json_schema_type::string));
        schema.add_def("unit_factory_definition", make_json_schema_unit_factory_definition());
        schema.add_def("unit_formation_definition", make_json_schema_unit_formation_definition());
        schema.add_def("unit_formation_offset_definition", make_json_schema_unit_formation_offset_definition());
        schema.add_def("unit_health_definition", make_json_schema_unit_health_definition());
        schema.add_def("unit_health_level_definition", make_json_schema_unit_health_level_definition());
        schema.add_def("unit_hyperspace_definition", make_json_schema_unit_hyperspace_definition());
        schema.add_def("unit_item_definition_ptr", make_type(json_schema_type::string));
        schema.add_def("unit_items_definition", make_json_schema_unit_items_definition());
        schema.add_def("unit_items_level_definition", make_json_schema_unit_items_level_definition());
        schema.add_def("unit_levels_definition", make_json_schema_unit_levels_definition());
        schema.add_def("unit_modifier_definition", make_json_schema_unit_modifier_definition());
        schema.add_def("unit_move_definition", make_json_schema_unit_move_definition());
        schema.add_def("unit_passive_income_base_income_rates",
                       make_json_schema_unit_passive_income_base_income_rates());
        schema.add_def("unit_player_ai_definition", make_json_schema_unit_player_ai_definition());
        schema.add_def("unit_research_provider_definition", make_json_schema_unit_research_provider_definition());
        schema.add_def("unit_skin_definition_ptr", make_type(json_schema_type::string));
        schema.add_def("unit_skin_definition_group", make_json_schema_unit_skin_definition_group());
        schema.add_def("unit_stage_definition", make_json_schema_unit_stage_definition());
        schema.add_def("unit_stages_definition", make_json_schema_unit_stages());
        schema.add_def("unit_stage_requirements", make_json_schema_unit_stage_requirements());
        schema.add_def("unit_spatial_definition", make_json_schema_unit_spatial_definition());
        schema.add_def("unit_ruler_ship_definition", make_json_schema_unit_ruler_ship_definition());
        schema.add_def("unit_unity_provider_definition", make_json_schema_unit_unity_provider_definition());
        schema.add_def("unit_user_interface_definition", make_json_schema_unit_user_interface_definition());
        schema.add_def("unit_weapons_definition", make_json_schema_unit_weapons_definition());
        schema.add_def("weapon_arc_definition", make_json_schema_weapon_arc_definition());

        // The file's keys.
        const auto add_ref = [&schema](const char* key, std::string_view definition) {
            schema.add_property(key, make_ref(definition));
        };
        schema.add_property("version", make_type(json_schema_type::integer));
        schema.add_property_with_description_and_required("spatial", make_ref("unit_spatial_definition"), "", true);
        add_ref("gravity_well", "gravity_well");
        add_ref("phase_lane", "phase_lane");
        add_ref("rally_point", "rally_point");
        add_ref("gravity_well_fixture", "gravity_well_fixture");
        add_ref("physics", "physics");
        add_ref("hyperspace", "unit_hyperspace_definition");
        add_ref("move", "unit_move_definition");
        add_ref("attack", "unit_attack_definition");
        add_ref("ai", "unit_ai_definition");
        add_ref("ai_attack_target", "unit_ai_attack_target_definition");
        add_ref("player_ai", "unit_player_ai_definition");
        add_ref("user_interface", "unit_user_interface_definition");
        add_ref("structure", "structure_definition");
        add_ref("planet", "planet_definition");
        add_ref("asteroid", "asteroid_definition");
        add_ref("weapons", "unit_weapons_definition");
        add_ref("formation", "unit_formation_definition");
        add_ref("debris", "unit_debris_definition");
        add_ref("spawn_debris", "spawn_debris_definition");
        add_ref("health", "unit_health_definition");
        add_ref("antimatter", "unit_antimatter_definition");
        add_ref("levels", "unit_levels_definition");
        add_ref("unit_factory", "unit_factory_definition");
        add_ref("exotic_factory", "exotic_factory_definition");
        add_ref("build", "unit_build_definition");
        add_ref("torpedo", "torpedo_definition");
        add_ref("carrier", "carrier_definition");
        add_ref("strikecraft", "strikecraft_definition");
        add_ref("items", "unit_items_definition");
        add_ref("passive_income", "unit_passive_income_base_income_rates");
        add_ref("research_provider", "unit_research_provider_definition");
        add_ref("culture_provider", "unit_culture_provider_definition");
        add_ref("unity_provider", "unit_unity_provider_definition");
        add_ref("trade_port", "trade_port_definition");
        add_ref("ship_component_shop", "ship_component_shop_definition");
        add_ref("ruler_ship", "unit_ruler_ship_definition");
        add_ref("fleet", "fleet_definition");
        schema.add_property("unit_modifiers", make_array_of(make_ref("unit_modifier_definition")));
        add_ref("stages", "unit_stages_definition");
        schema.add_property("target_filter_unit_type",
                            json_schema_property::from_enum_values(get_enum_names<velk::target_filter_unit_type>()));
        schema.add_property("tags", make_array_of(make_type(json_schema_type::string)));
        schema.add_property("virtual_supply_cost", make_type(json_schema_type::integer));
        for (const char* flag : {"is_buff_agent", "is_loot_collector", "is_orbital_cannon_shell",
                                 "is_phase_lane_stabilizer", "is_phase_resonance_synchronizer"})
        {
            schema.add_property(flag, make_type(json_schema_type::boolean));
        }
        schema.add_property_with_description("is_jump_inhibitor", make_type(json_schema_type::boolean),
                                             "identify this unit as a is_jump_inhibitor (for main view planet icons)");
        for (const char* flag :
             {"is_envoy", "will_notify_enemy_player_when_entering_gravity_well_override", "is_always_detected"})
        {
            schema.add_property(flag, make_type(json_schema_type::boolean));
        }
        schema.add_property("abilities", make_array_of(make_ref("unit_abilities_definition")));
        schema.add_property("can_player_automation_auto_level_up_abilities", make_type(json_schema_type::boolean));
        schema.add_property("ship_roles", make_array_of(make_type(json_schema_type::string)));
        add_ref("colonize_ability", "ability_definition_ptr");
        add_ref("build_structure_ability", "ability_definition_ptr");
        add_ref("skin_groups", "unit_skin_definition_group");
        schema.add_property("child_meshes", make_array_of(make_ref("unit_child_mesh_definition")));
        schema.add_property("action_effect_size",
                            json_schema_property::from_enum_values(get_enum_names<velk::action_effect_size>()));
        schema.add_property("can_join_fleet", make_type(json_schema_type::boolean));
        schema.add_property("can_add_to_kill_statistics", make_type(json_schema_type::boolean));
        return schema;
    }
} // namespace velk
