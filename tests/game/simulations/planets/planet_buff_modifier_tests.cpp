#include "engine/resources/resource_address.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "game/simulations/actions/action_data_source_definition.h"
#include "game/simulations/actions/action_params.h"
#include "game/simulations/actions/action_value.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/buffs/simulation_buffs.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/unit.h"
#include "support/handler_recorder.h"
#include "tests/game/simulations/planets/owned_planet_scene.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        const action_data_source_definition& planet_buff_data_source()
        {
            return testing::test_world_data::get().factories().action_data_source.get_definition(
                resource_id("test_planet_buff"));
        }

        std::pair<f32, f32> planet_buff_pair(const planet_data& data, planet_modifier_type type)
        {
            const modifier_values& pair = data.buff_modifier_values[static_cast<std::size_t>(type)];
            return {pair.additive, pair.scalar};
        }

        TEST(planet_buff_modifier_test, action_values_take_the_level_entry_the_spell_power_ratio_and_the_transform)
        {
            testing::test_world world;
            const action_data_source_definition& source = planet_buff_data_source();
            action_value value;
            for (const f32 each : {10.f, 20.f, 30.f})
            {
                value.values.values.push_back(each);
            }
            action_params params(world.sim, 1, &source);
            EXPECT_EQ(value.evaluate(params), 20.f);
            params.level = 3;
            EXPECT_EQ(value.evaluate(params), 0.f);

            value.ratio.emplace();
            for (const f32 each : {0.5f, 1.f, 1.5f})
            {
                value.ratio->ratio_values.values.push_back(each);
            }
            params.level = 2;
            params.spell_power = 40.f;
            EXPECT_EQ(value.evaluate(params), 90.f);
            EXPECT_EQ(value.evaluate(params, false), 30.f);

            value.transform_type = action_value_transform_type::action_level;
            EXPECT_EQ(value.evaluate(params), 180.f);
            EXPECT_EQ(to_string(action_value_transform_type::per_unit_id), "per_unit_id");
            EXPECT_TRUE(transform_type_needs_unit(action_value_transform_type::per_allied_player_in_gravity_well));
            EXPECT_FALSE(transform_type_needs_unit(action_value_transform_type::source_ability_range));

            // A missing id alerts and gives the empty value.
            testing::handler_recorder recorder;
            EXPECT_EQ(params.get_action_value("nowhere").evaluate(params), 0.f);
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{"action_value:'nowhere' not found in 'test_planet_buff'"});
        }

        TEST(planet_buff_modifier_test, a_data_source_reads_its_maps_in_id_order_and_reports_what_it_refuses)
        {
            const std::string text = R"({
                "level_count": 7,
                "action_values": [
                    {"action_value_id": "b", "action_value": {"transform_type": "fixed", "values": [1, 2, 3, 4, 5]}},
                    {"action_value_id": "a", "action_value": {"transform_type": "action_level", "values": [1, 2, 3, 4, 5]}},
                    {"action_value_id": "b", "action_value": {"values": [9, 9, 9, 9, 9]}}
                ],
                "buff_planet_modifiers": [
                    {"buff_planet_modifier_id": "m", "buff_planet_modifier":
                        {"modifier_type": "gravity_well_radius", "value_behavior": "scalar", "value_id": "a"}}
                ]
            })";
            action_data_source_definition source(resource_id("read"), resource_address{});
            json_string_reader r(text, false);
            r.get_reader().set_log_errors_only(true);
            source.serialize(r.get_serializer());
            EXPECT_EQ(r.get_reader().get_errors(),
                      (std::vector<std::string>{"level_count(7) must be <= 5",
                                                "duplicate key in map. map=action_values duplicate_key=b"}));
            EXPECT_EQ(source.level_count, 5u);
            ASSERT_NE(source.find_action_value("b"), nullptr);
            EXPECT_EQ(source.find_action_value("b")->values.values[4], 5.f);
            EXPECT_EQ(source.find_buff_planet_modifier("m")->modifier_type, planet_modifier_type::gravity_well_radius);

            // Written back in id order, "fixed" left out; the checksum does
            // not depend on the file's order.
            json_string_writer w;
            source.serialize(w.get_serializer());
            const std::string written = w.get_string();
            EXPECT_LT(written.find("\"a\""), written.find("\"b\""));
            EXPECT_EQ(written.find("fixed"), std::string::npos);
            action_data_source_definition reread(resource_id("read"), resource_address{});
            json_string_reader again(written, false);
            reread.serialize(again.get_serializer());
            u32 first = 0;
            u32 second = 0;
            source.make_checksum(first);
            reread.make_checksum(second);
            EXPECT_EQ(first, second);
            EXPECT_NE(first, 0u);
        }

        TEST(planet_buff_modifier_test, started_buffs_on_the_planet_give_their_modifiers_at_their_level)
        {
            testing::owned_planet_scene scene("test_player_planets");
            planet_data& data = scene.data();
            const buff_definition& definition = testing::test_world_data::get().buff("test_planet_modifier_buff");
            buff* const created = scene.world.sim.get_buffs().create_buff(definition, *scene.planet);
            ASSERT_NE(created, nullptr);
            created->level = 1;
            created->action_data_source = &planet_buff_data_source();
            created->first_spawner_spell_power = 50.f;

            // Pending buffs give nothing; starting one rebuilds the table. The
            // entry naming an undeclared id adds nothing.
            data.update_buff_modifier_values(scene.world.sim);
            EXPECT_EQ(planet_buff_pair(data, planet_modifier_type::max_health_points), (std::pair{0.f, 0.f}));
            scene.world.sim.get_buffs().activate_buff(scene.world.sim, *created, *scene.planet);
            EXPECT_EQ(planet_buff_pair(data, planet_modifier_type::max_health_points), (std::pair{20.f, 0.f}));
            EXPECT_EQ(planet_buff_pair(data, planet_modifier_type::max_shield_points), (std::pair{0.f, 2.f}));
            EXPECT_EQ(data.get_modifier_value_sources(planet_modifier_type::max_health_points, false).buffs.additive,
                      20.f);
            // The well whose primary fixture the planet is takes the radius.
            EXPECT_EQ(scene.well->get_gravity_well_data()->get_gravity_well_radius_modifier_values(),
                      (gravity_well_radius_modifier_values{0.f, 0.2f}));

            // A change in the allied players of the well rebuilds it.
            created->level = 0;
            gravity_well_player_data& record =
                *scene.well->get_gravity_well_data()->get_player_data(scene.owner->get_player_index());
            record.on_friendly_player_presence_changed(scene.world.sim, *scene.other, true);
            EXPECT_EQ(planet_buff_pair(data, planet_modifier_type::max_health_points), (std::pair{10.f, 0.f}));
            EXPECT_EQ(planet_buff_pair(data, planet_modifier_type::max_shield_points), (std::pair{0.f, 1.f}));
            record.on_friendly_player_presence_changed(scene.world.sim, *scene.other, false);

            // A dead buff gives nothing.
            created->set_buff_status(buff_status::dead);
            data.update_buff_modifier_values(scene.world.sim);
            EXPECT_EQ(planet_buff_pair(data, planet_modifier_type::max_health_points), (std::pair{0.f, 0.f}));
        }
    } // namespace
} // namespace velk
