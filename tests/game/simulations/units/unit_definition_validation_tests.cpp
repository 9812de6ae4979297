#include "engine/localization/localized_text_factory.h"
#include "engine/resources/resource_system.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/players/player_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::temp_folder;
        using velk::testing::write_file_bytes;

        struct broken_unit
        {
            const char* id;
            // The keys after a "spatial" that takes no part in collisions.
            const char* keys;
            std::vector<std::string> errors;
        };

        // Every rule broken on its own, each in a unit that is otherwise sound.
        const broken_unit broken_units[] = {
            {"broken_well_planes",
             R"("gravity_well": {"gravity_well_jump_node_radius": 1, "gravity_well_outer_move_area_distance": 1,
                                 "gravity_well_vertical_plane_max_distance": 400,
                                 "gravity_well_vertical_plane_return_distance": 400,
                                 "min_gravity_well_inner_move_area_distance": 1999.5})",
             {"'min_gravity_well_inner_move_area_distance' must be >= 2000",
              "gravity_well_vertical_plane_return_distance(400) must be less than "
              "gravity_well_vertical_plane_max_distance(400)"}},
            {"broken_well_with_skins",
             R"("gravity_well": {"gravity_well_jump_node_radius": 1, "gravity_well_outer_move_area_distance": 1,
                                 "gravity_well_vertical_plane_max_distance": 2,
                                 "gravity_well_vertical_plane_return_distance": 1,
                                 "min_gravity_well_inner_move_area_distance": 2000},
                "skin_groups": [{"skins": ["unit_skin_scout"]}], "action_effect_size": "small_unit")",
             {"Cannot have both skins and gravity_well in the same unit."}},
            {"broken_rally_point_factory",
             R"("rally_point": {}, "unit_factory": {"build_kinds": ["frigate"]})",
             {"unit_factory not allowed for rally points."}},
            {"broken_factory_mutation",
             R"("unit_factory": {"build_kinds": ["frigate"], "required_mutation": "nowhere", "build_rate_scalar": 0})",
             {"required_mutation's value 'nowhere' not found in uniform mutations.",
              "'build_rate_scalar' must be > 0"}},
            {"broken_resurrected_strikecraft",
             R"("health": {"levels": [{}], "can_ever_be_resurrected": true},
                "strikecraft": {"kind": "fighter", "build_time": 1, "squadron_size": 1,
                                "launch_destination_formation_offset": {"rank": 0, "group": 0}})",
             {"strikecraft cannot have can_ever_be_resurrected as true",
              "units that can be resurrected must be buildable"}},
            {"broken_supply_costs",
             R"("build": {"build_time": 1, "price": {}, "build_kind": "frigate", "supply_cost": 2},
                "virtual_supply_cost": 3)",
             {"At least one skin with gui is required by 'build.supply_cost > 0'.",
              "`virtual_supply_cost` conflicts with `build.supply_cost`. Only one should exist.",
              "unit with supply missing user_interface.pip_type."}},
            {"broken_virtual_supply",
             R"("virtual_supply_cost": 3)",
             {"unit with supply missing user_interface.pip_type."}},
            {"broken_items_without_levels", R"("items": {})", {"'levels.size' must be > 0"}},
            {"broken_weapons_without_attack",
             R"("weapons": {"weapons": [{"weapon": "weapon_default", "mesh_point": "m", "weapon_position": [0, 0, 0],
                                         "forward": [0, 0, 1], "up": [0, 1, 0],
                                         "yaw_arc": {"min_angle": -10, "max_angle": 10},
                                         "pitch_arc": {"min_angle": -10, "max_angle": 10}}],
                           "max_range_weapon_index": 1})",
             {"max_range_weapon_index is out of range", "units that have weapons must have attack patterns"}},
            {"broken_hyperspace_without_physics",
             R"("hyperspace": {"speed": 0, "speed_between_stars": 1, "charge_time": 1, "charge_time_variance": 0,
                               "min_charge_angle": 0, "max_charge_angle": 0})",
             {"unit must have physics and can_move_linear must be true if hyperspace is available",
              "'speed' must be > 0"}},
            {"broken_antimatter_without_abilities",
             R"("antimatter": {"max_antimatter": 10})",
             {"units that have antimatter must have abilities"}},
            {"broken_skins_without_effect_size",
             R"("skin_groups": [{"skins": ["unit_skin_scout"]}, {"skins": []}])",
             {"'skin_groups.skins.size' must be > 0", "units with skin_groups must specify an action_effect_size"}},
            {"broken_fleet_joins_fleets",
             R"("fleet": {"icons": []}, "can_join_fleet": true)",
             {"fleet can_join_fleet must be false", "can_join_fleet missing user_interface.pip_type."}},
            {"broken_trade_port",
             R"("trade_port": {"max_trade_ship_count": 0, "trade_ship_construction_time": 1, "trade_ship": "unit_scout",
                               "special_operation_unit_kind": "trade_ship", "create_trade_ship_offset": [0, 0, 0]})",
             {"'max_trade_ship_count' must be > 0",
              "trade_ship has non-zero supply cost. This will cause trade ports to put the player over supply."}},
            {"broken_spawn_debris_without_health",
             R"("spawn_debris": {"spawn_debris_time": 1})",
             {"spawn_debris requires health"}},
            {"broken_user_interface_rules",
             R"("user_interface": {"can_be_controlled_by_selected_planet": true, "can_move": true, "can_rotate": true,
                                   "can_show_max_weapon_range_in_tactical_view": true,
                                   "selection_group_unit_type": "torpedo"})",
             {"user_interface.can_be_controlled_by_selected_planet=true only needed for "
              "[carrier,unit_factory,exotic_factory,trade_port] units",
              "physics is required by user_interface.can_move", "physics is required by user_interface.can_rotate",
              "attack is required by 'user_interface.can_show_max_weapon_range_in_tactical_view'",
              "weapons are required by 'user_interface.can_show_max_weapon_range_in_tactical_view'",
              "selection_group_unit_type.torpedo must have can_be_controlled=false"}},
            {"broken_user_interface_pip_without_supply",
             R"("user_interface": {"pip_type": "frigate"})",
             {"pip_type requires a supply_cost. use 'virtual_supply_cost' if the unit does not actually take up "
              "supply.",
              "At least one skin with gui is required by 'user_interface.pip_type'."}},
            {"broken_unknown_skin",
             R"("skin_groups": [{"skins": ["unit_skin_nothing"]}], "action_effect_size": "small_unit")",
             {"unit_skin_definition with id 'unit_skin_nothing' does not exist. source={path} : "
              "skin_groups[1]..skins[1]"}},
        };

        TEST(unit_definition_validation_test, each_broken_rule_is_reported_with_its_file_and_loading_goes_on)
        {
            temp_folder mod;
            std::filesystem::create_directories(mod / "entities");
            std::string manifest = R"({"ids": [)";
            for (const broken_unit& each : broken_units)
            {
                manifest += fmt::format("{}\"{}\"", manifest.back() == '[' ? "" : ", ", each.id);
                write_file_bytes(mod / "entities" / (std::string(each.id) + ".unit"),
                                 fmt::format(R"({{"spatial": {{"can_collide": false}}, {}}})", each.keys));
            }
            write_file_bytes(mod / "entities" / "unit.entity_manifest", manifest + "]}");

            resource_system resources(nullptr);
            resources.set_providers({resource_provider(VELK_PROJECT_DIR "/data", resource_provider_type::base_folder),
                                     resource_provider(mod.path(), resource_provider_type::mod_folder)});
            localized_text_factory texts(resources);
            game_uniforms uniforms;
            entity_definition_factories factories(resources, &texts, &uniforms);
            handler_recorder recorder;
            texts.load("en");
            uniforms.create_registry(resources, &texts);
            uniforms.load_all();
            factories.load_all();

            std::map<std::string, std::string> alerts_by_file;
            for (const std::string& alert : recorder.alert_texts())
            {
                const std::size_t begin = alert.find('[');
                const std::size_t end = alert.find(']');
                EXPECT_NE(end, std::string::npos) << alert;
                if (end != std::string::npos)
                {
                    alerts_by_file[alert.substr(begin + 1, end - begin - 1)] = alert;
                }
            }
            for (const broken_unit& each : broken_units)
            {
                const std::string path =
                    std::filesystem::weakly_canonical(mod / "entities" / (std::string(each.id) + ".unit")).string();
                std::string expected = fmt::format("Found errors for [{}]\n\n", path);
                for (const std::string& error : each.errors)
                {
                    std::string line = error;
                    const std::size_t placeholder = line.find("{path}");
                    if (placeholder != std::string::npos)
                    {
                        line.replace(placeholder, 6, path);
                    }
                    expected += fmt::format("- {}\n", line);
                }
                EXPECT_EQ(alerts_by_file[path], expected) << each.id;
                // The definition stays loaded with its errors.
                EXPECT_EQ(factories.unit.get_definition(resource_id(each.id)).get_id().get_text(), each.id);
            }
            EXPECT_EQ(alerts_by_file.size(), std::size(broken_units));
            factories.unload_all();
        }

        TEST(unit_definition_validation_test, the_enemy_notification_override_is_only_for_notifying_ship_types)
        {
            player_definition player(resource_id("player"), {});
            for (const auto& [type, errors] : std::vector<std::pair<target_filter_unit_type, std::vector<std::string>>>{
                     {target_filter_unit_type::frigate, {}},
                     {target_filter_unit_type::structure,
                      {"will_notify_enemy_player_when_entering_gravity_well_override not valid for "
                       "target_filter_unit_type:structure"}}})
            {
                unit_definition definition("notifying");
                definition.target_filter_unit_type = type;
                definition.will_notify_enemy_player_when_entering_gravity_well_override = false;
                game_uniforms uniforms;
                uniforms_validation_params sink(uniforms);
                definition.validate_in_player(sink, player);
                EXPECT_EQ(sink.get_errors(), errors);
            }
        }
    } // namespace
} // namespace velk
