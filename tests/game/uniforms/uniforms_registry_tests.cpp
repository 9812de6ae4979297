#include "engine/localization/localized_text_factory.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "support/handler_recorder.h"
#include "tests/game/uniforms/uniforms_test_fixture.h"

#include <gtest/gtest.h>

#include <tuple>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::make_unit_tags_file;
        using velk::testing::uniforms_test;

        std::vector<std::string> validation_reports(uniforms_registry& registry)
        {
            handler_recorder recorder;
            for (const uniforms_registry_entry& entry : registry.get_entries())
            {
                registry.report_validation_errors(entry);
            }
            return recorder.alert_texts();
        }

        // A group whose references never resolve.
        class unresolved_uniforms final : public uniforms
        {
          public:
            explicit unresolved_uniforms(std::vector<std::string> errors) : _errors(std::move(errors)) {}

            bool affects_simulation() const override { return false; }
            void make_checksum(u32& checksum) const override { checksum = 0; }
            void serialize(serializer&) override {}
            void resolve_references(resolve_references_params& params) override
            {
                for (const std::string& error : _errors)
                {
                    params.errors.push_back(error);
                }
            }

          private:
            std::vector<std::string> _errors;
        };

        // A group that counts how often it resolved its localized texts.
        class text_counting_uniforms final : public uniforms
        {
          public:
            bool affects_simulation() const override { return false; }
            void make_checksum(u32& checksum) const override { checksum = 0; }
            void serialize(serializer&) override {}
            void resolve_localized_texts(localized_text_factory&) override { ++resolve_count; }

            int resolve_count = 0;
        };
    } // namespace

    TEST_F(uniforms_test, the_registry_holds_the_thirty_six_groups_in_their_order_with_their_kind_of_loading)
    {
        // Name, patchable, affects the simulation.
        const std::vector<std::tuple<std::string, bool, bool>> expected = {
            {"unit", true, true},
            {"unit_tag", true, true},
            {"formation", true, true},
            {"unit_build", true, true},
            {"player", true, true},
            {"player_race", true, false},
            {"player_ai", false, true},
            {"unit_mutation", true, true},
            {"loot", true, true},
            {"target_filter", true, true},
            {"attack_target_type_group", true, true},
            {"action", true, true},
            {"weapon", true, true},
            {"planet", true, true},
            {"player_color", false, false},
            {"scenario", true, false},
            {"main_view", false, false},
            {"unit_bar", false, false},
            {"gui", false, false},
            {"front_end", false, false},
            {"galaxy_generator", true, true},
            {"random_skybox_filling", true, false},
            {"strikecraft", true, true},
            {"exotic", true, true},
            {"planet_track", false, false},
            {"culture", true, true},
            {"debris", false, true},
            {"research", true, true},
            {"special_operation_unit", true, true},
            {"music", false, false},
            {"game_renderer", false, false},
            {"user_interface", false, false},
            {"notification", false, false},
            {"future_orbit", false, false},
            {"hud_skin", true, false},
            {"tutorial", true, false},
        };
        std::vector<std::tuple<std::string, bool, bool>> actual;
        for (const uniforms_registry_entry& entry : registry().get_entries())
        {
            actual.emplace_back(entry.name, entry.group->should_load_with_patches(), entry.group->affects_simulation());
        }
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(entry("loot").group, &uniforms.loot);
        EXPECT_EQ(entry("tutorial").group, &uniforms.tutorial);
    }

    TEST_F(uniforms_test, creating_the_registry_twice_is_a_programming_error)
    {
        uniforms_registry* const first = uniforms.get_registry();
        handler_recorder recorder;
        uniforms.create_registry(resources, nullptr);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_registry == nullptr"});
        EXPECT_EQ(uniforms.get_registry(), first);
        EXPECT_EQ(first->get_entries().size(), 36u);
    }

    TEST_F(uniforms_test, the_checksum_is_the_wrapping_sum_of_the_groups_checksums)
    {
        EXPECT_EQ(registry().get_checksum(), 0u);
        write_every_group("base");
        // "a" = 97 and "ab" = 97 + 98 * 2 = 293, weighted by position: 97 + 586.
        write("base", "unit_tag", R"({"unit_tags": [{"name": "a"}, {"name": "ab"}]})");
        // A byte above 127 counts as a negative value: "\u00e9" is the bytes
        // 0xc3 0xa9, -61 * 1 + -87 * 2 = -235; an empty name counts 1, at
        // position 2.
        write("base", "unit_build", R"({"build_kinds": [{"name": "\u00e9"}, {"name": ""}]})");
        // "z" = 122, from a mod's patch.
        write("mod_a", "weapon", R"({"weapon_tags": [{"name": "z"}]})");

        uniforms.load_all();

        // The unit group adds its own checksum (tested with the group), the
        // strikecraft group its self-destruct duration of 0; the planet group
        // adds its scuttle duration of 1 and seven zero scalars, the planet
        // track group 1 to 6 for its six tracks. The player group's defaults:
        // three empty tax lists (1, 2, 3), eight zero floats, 6 for the
        // alliance types, the NPC record's four zero supply thresholds
        // (1 to 4), its four zero demand thresholds weighted the same, its
        // cooldown and its break delay of 0, a fleet count of 0 and the rally speeds
        // of 1, 1 and 0. The computer players' group weighs its three zero
        // trade values 1, 2 and 3. The
        // mutation group counts its one mutation "m" (109) and its 21 empty
        // permission records (231); the planet group names "m" as the
        // destroyed planets' mutation (109); the research group its two zero
        // counts.
        u32 unit_checksum = 0;
        uniforms.unit.make_checksum(unit_checksum);
        const u32 player_group = 6u + 8u * fletcher32_of(0.f) + 6u + 10u + 12u * fletcher32_of(0.f) +
                                 fletcher32_of(u64{0}) + 2u * fletcher32_of(1.f) + fletcher32_of(0.f);
        const u32 player_ai_group = 6u * fletcher32_of(0.f);
        const u32 expected = 683u - 235u + 2u + 122u + unit_checksum + fletcher32_of(0.f) + fletcher32_of(1.f) +
                             7u * fletcher32_of(0.f) + 21u + player_group + player_ai_group + 109u + 231u + 109u +
                             2u * fletcher32_of(u64{0});
        EXPECT_EQ(registry().get_checksum(), expected);

        // Loading again starts from the defaults: the same files, the same sum.
        uniforms.load_all();
        EXPECT_EQ(registry().get_checksum(), expected);
    }

    TEST_F(uniforms_test, validation_errors_are_reported_once_per_group_in_entry_order)
    {
        write_every_group("base");
        write("base", "unit_tag", R"({"unit_tags": [{"name": "a"}, {"name": "b"}, {"name": "a"}, {"name": "b"}]})");
        write("mod_a", "weapon", R"({"weapon_tags": [{"name": "x"}, {"name": "x"}, {"name": "x"}]})");
        write("base", "research", R"({"max_tier_count": 1, "per_tier_column_count": 1, "tier_names": ["t"]})");
        {
            handler_recorder recorder;
            uniforms.load_all();
            EXPECT_TRUE(recorder.alert_texts().empty());
        }

        const std::vector<std::string> reports = validation_reports(registry());

        EXPECT_EQ(reports, (std::vector<std::string>{
                               "Found validation errors for unit_tag : [" + path("base", "unit_tag") +
                                   "]\n\n- duplicate unit_tags found : [a, b]\n",
                               "Found validation errors for weapon : [" + path("base", "weapon") + ", " +
                                   path("mod_a", "weapon") + "]\n\n- duplicate weapon_tags found : [x]\n",
                           }));
    }

    TEST(uniforms_registry, loading_reports_reference_errors_per_group_as_a_heading_and_lines)
    {
        testing::resource_test_folders folders;
        for (const char* name : {"first", "clean", "second"})
        {
            folders.write(std::string("base/uniforms/") + name + ".uniforms", "{}");
        }
        resource_system resources(nullptr);
        resources.set_providers(folders.providers());
        game_uniforms uniforms;
        unresolved_uniforms first({"unit_tag:x not found in uniforms: unit", "unit_tag: is empty"});
        unresolved_uniforms clean({});
        unresolved_uniforms second({"missing"});
        uniforms_registry registry(uniforms, resources, nullptr);
        registry.add("first", first);
        registry.add("clean", clean);
        registry.add("second", second);

        handler_recorder recorder;
        registry.load_all();

        EXPECT_EQ(
            recorder.alert_texts(),
            (std::vector<std::string>{"Found errors for [" + folders.path("base/uniforms/first.uniforms").string() +
                                          "]\n\n- unit_tag:x not found in uniforms: unit\n- unit_tag: is empty\n",
                                      "Found errors for [" + folders.path("base/uniforms/second.uniforms").string() +
                                          "]\n\n- missing\n"}));
    }

    TEST(uniforms_registry, groups_resolve_their_localized_texts_after_loading_and_after_every_text_load)
    {
        testing::resource_test_folders folders;
        folders.write("base/localized_text/en.localized_text", "{}");
        folders.write("base/uniforms/first.uniforms", "{}");
        folders.write("base/uniforms/second.uniforms", "{}");
        resource_system resources(nullptr);
        resources.set_providers(folders.providers());
        localized_text_factory texts(resources);
        game_uniforms uniforms;
        text_counting_uniforms first;
        text_counting_uniforms second;
        uniforms_registry registry(uniforms, resources, &texts);
        registry.add("first", first);
        registry.add("second", second);

        registry.setup(registry.get_entries()[0]);
        EXPECT_EQ(first.resolve_count, 1);
        EXPECT_EQ(second.resolve_count, 0);

        texts.load("en");
        EXPECT_EQ(first.resolve_count, 2);
        EXPECT_EQ(second.resolve_count, 1);
    }
} // namespace velk
