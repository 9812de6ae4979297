#include "game/simulations/entities/resolve_references_params.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/carriers/carrier_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        void add_group(unit_definition& definition, std::vector<const char*> skins)
        {
            unit_skin_definition_group& group = definition.skin_groups.emplace_back();
            for (const char* skin : skins)
            {
                group.skins.emplace_back().set_id(resource_id(skin));
            }
        }

        u32 checksum_of(const unit_definition& definition)
        {
            u32 checksum = 0;
            definition.make_checksum(checksum);
            return checksum;
        }

        TEST(unit_definition_lookup_test, a_skin_is_the_groups_entry_at_the_offset_modulo_its_size)
        {
            test_world world;
            unit_definition definition("skinned");
            add_group(definition, {"unit_skin_scout", "unit_skin_carrier", "unit_skin_factory"});
            add_group(definition, {"unit_skin_trade_port"});
            const unit_skin_definition* second = definition.get_unit_skin(nullptr, 1);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->get_id().get_text(), "unit_skin_carrier");
            EXPECT_EQ(definition.get_unit_skin(nullptr, 7), second);

            // A player's choice picks the group; a choice beyond the groups
            // falls back to group 0 with one alert per look-up.
            player* const owner = world.add_player(0);
            owner->set_unit_skin_group_index(definition, 1);
            EXPECT_EQ(definition.get_unit_skin(owner, 7)->get_id().get_text(), "unit_skin_trade_port");
            owner->set_unit_skin_group_index(definition, 3);
            handler_recorder recorder;
            EXPECT_EQ(definition.get_unit_skin(owner, 7), second);
            EXPECT_EQ(definition.get_unit_skin(owner, 2)->get_id().get_text(), "unit_skin_factory");
            EXPECT_EQ(recorder.alert_texts(),
                      (std::vector<std::string>(
                          2, "selected unit_skin_group_index out of bounds. unit=skinned , group_index=3")));
        }

        TEST(unit_definition_lookup_test, no_groups_an_empty_group_or_a_stage_beyond_the_skin_give_nothing)
        {
            test_world world;
            unit_definition definition("bare");
            EXPECT_EQ(definition.get_unit_skin(nullptr, 0), nullptr);
            // An empty group would take the offset modulo zero.
            add_group(definition, {});
            EXPECT_EQ(definition.get_unit_skin(nullptr, 5), nullptr);
            EXPECT_EQ(definition.get_skin_stage(nullptr, 5), nullptr);

            // Two unit stages on a skin of one stage: a player in stage 1 sees none.
            unit_definition staged("staged");
            add_group(staged, {"unit_skin_scout"});
            staged.stages.stages.resize(2);
            player* const owner = world.add_player(0);
            handler_recorder recorder;
            EXPECT_NE(staged.get_skin_stage(nullptr, 0), nullptr);
            EXPECT_EQ(staged.get_skin_stage(owner, 0), nullptr);
            EXPECT_TRUE(recorder.assert_texts().empty());
        }

        TEST(unit_definition_lookup_test, a_missing_gui_is_one_shared_empty_gui_with_an_alert_on_every_thread)
        {
            test_world world;
            const unit_definition& scout = world.get_unit_definition("test_ship");
            EXPECT_TRUE(scout.get_gui_definition(nullptr).hud_icon.has_id());

            unit_definition bare("bare");
            handler_recorder recorder;
            std::vector<const unit_gui_definition*> guis(8, nullptr);
            std::vector<std::thread> threads;
            for (std::size_t i = 0; i < guis.size(); ++i)
            {
                threads.emplace_back([&bare, &guis, i] { guis[i] = &bare.get_gui_definition(nullptr); });
            }
            for (std::thread& thread : threads)
            {
                thread.join();
            }
            for (const unit_gui_definition* gui : guis)
            {
                EXPECT_EQ(gui, guis[0]);
            }
            EXPECT_FALSE(guis[0]->hud_icon.has_id());
            EXPECT_EQ(recorder.alert_texts(),
                      (std::vector<std::string>(guis.size(), "unit_definition has no gui_definition : bare")));
        }

        TEST(unit_definition_checksum_test, skins_child_meshes_and_the_effect_size_take_no_part_but_role_order_does)
        {
            test_world world;
            const unit_definition& ship = world.get_unit_definition("test_ship");
            unit_definition copy("copy");
            copy.spatial = ship.spatial;
            copy.target_filter_unit_type = ship.target_filter_unit_type;
            copy.ship_roles.roles.push_back(ship_role::explore);
            copy.ship_roles.roles.push_back(ship_role::raid);
            const u32 base = checksum_of(copy);

            add_group(copy, {"unit_skin_scout"});
            copy.child_meshes.emplace_back().mesh_point = "point";
            copy.action_effect_size = action_effect_size::large_unit;
            EXPECT_EQ(checksum_of(copy), base);

            std::swap(copy.ship_roles.roles[0], copy.ship_roles.roles[1]);
            EXPECT_NE(checksum_of(copy), base);
            copy.can_add_to_kill_statistics = false;
            EXPECT_NE(checksum_of(copy), base);

            // The text checksum of "ab" is 97 + 98 * 2 = 293; twice, 293 + 293 * 2.
            EXPECT_EQ(make_checksum_unit_tags({unit_tag(hashed_string("ab"))}), 293u);
            EXPECT_EQ(make_checksum_unit_tags({unit_tag(hashed_string("ab")), unit_tag(hashed_string("ab"))}), 879u);
        }

        TEST(unit_definition_references_test, names_resolve_against_the_uniforms_and_failures_are_reported)
        {
            test_world world;
            game_uniforms& uniforms = velk::testing::test_world_data::get().uniforms();
            unit_definition definition("referring");
            definition.tags.emplace_back(hashed_string("frigate"));
            definition.tags.emplace_back(hashed_string("no_tag"));
            definition.planet = std::make_unique<planet_definition>();
            definition.planet->planet_type.set_name(hashed_string("terran"));
            definition.carrier = std::make_unique<carrier_definition>();
            definition.carrier->strikecraft_kinds.emplace_back(hashed_string("bomber"));
            definition.carrier->strikecraft_kinds.emplace_back(hashed_string("no_kind"));
            definition.build = std::make_unique<unit_build_definition>();
            definition.build->build_kind.set_name(hashed_string("no_build_kind"));

            resolve_references_params params(&uniforms);
            handler_recorder recorder;
            definition.resolve_references(params);
            EXPECT_EQ(params.errors, (std::vector<std::string>{"unit_tag:no_tag not found in uniforms: unit_definition",
                                                               "strikecraft_kind not found : no_kind"}));
            EXPECT_EQ(recorder.alert_texts(), std::vector<std::string>{"build_kind not found : no_build_kind"});
            EXPECT_EQ(definition.tags[0].uniforms_index(), 1u);
            EXPECT_EQ(definition.planet->planet_type.get_uniforms_index(), std::optional<u64>(0));
            EXPECT_EQ(definition.carrier->strikecraft_kinds[0].uniforms_index(), 1u);
            EXPECT_EQ(definition.carrier->strikecraft_kinds[1].uniforms_index(), 0u);
            EXPECT_EQ(definition.build->build_kind.get_uniforms_index(), std::optional<u64>(0));

            definition.planet->planet_type.set_name(hashed_string("lava"));
            resolve_references_params again(&uniforms);
            handler_recorder second_recorder;
            definition.resolve_references(again);
            EXPECT_EQ(again.errors[1], "planet_type not found in uniforms: lava");
            EXPECT_FALSE(definition.planet->planet_type.has_uniforms_index());
        }
    } // namespace
} // namespace velk
