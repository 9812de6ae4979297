#include "game/simulations/entities/resolve_references_params.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/stages/unit_stages.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/tags/unit_counts_by_tag.h"
#include "game/simulations/units/tags/unit_tag.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        unit_tag make_tag(const char* name)
        {
            return unit_tag(hashed_string(name));
        }

        TEST(unit_tag_test, tags_resolve_to_their_position_and_every_failure_to_index_0_with_one_text)
        {
            game_uniforms uniforms;
            for (const char* name : {"frigate", "planet", "frigate"})
            {
                uniforms.unit_tag.unit_tags.push_back({name, std::nullopt});
            }
            resolve_references_params params(&uniforms);
            unit_tag planet = make_tag("planet");
            unit_tag frigate = make_tag("frigate");
            unit_tag missing = make_tag("titan");
            unit_tag empty = make_tag("");
            for (unit_tag* tag : {&planet, &frigate, &missing, &empty})
            {
                tag->resolve_uniforms_index(params, "unit_definition");
            }
            EXPECT_EQ(planet.uniforms_index(), 1u);
            // The first entry of a name wins.
            EXPECT_EQ(frigate.uniforms_index(), 0u);
            EXPECT_EQ(missing.uniforms_index(), 0u);
            EXPECT_EQ(empty.uniforms_index(), 0u);
            EXPECT_EQ(params.errors, (std::vector<std::string>{"unit_tag:titan not found in uniforms: unit_definition",
                                                               "unit_tag:unit_definition is empty"}));

            // Tags compare by index only: a missing tag now equals the first one.
            EXPECT_TRUE(missing == frigate);
            EXPECT_FALSE(planet == frigate);
            EXPECT_FALSE(unit_tags_contain_any({}, {frigate}));
            EXPECT_TRUE(unit_tags_contain_any({planet, missing}, {frigate}));
            EXPECT_FALSE(unit_tags_contain_any({planet}, {frigate, empty}));

            handler_recorder recorder;
            EXPECT_FALSE(make_tag("frigate") == frigate);
            EXPECT_EQ(recorder.assert_texts(),
                      std::vector<std::string>{"_uniforms_index.has_value() && rhs._uniforms_index.has_value()"});
        }

        TEST(unit_tag_test, counts_follow_the_definitions_added_and_removed)
        {
            unit_definition definition("tagged");
            definition.tags = {make_tag("a"), make_tag("b"), make_tag("a")};
            game_uniforms uniforms;
            uniforms.unit_tag.unit_tags.push_back({"a", std::nullopt});
            uniforms.unit_tag.unit_tags.push_back({"b", std::nullopt});
            resolve_references_params params(&uniforms);
            definition.resolve_references(params);
            ASSERT_TRUE(params.errors.empty());

            unit_counts_by_tag counts;
            counts.add_unit(definition);
            counts.add_unit(definition);
            EXPECT_EQ(counts.get_count(definition.tags[0]), 4);
            EXPECT_EQ(counts.get_count(definition.tags[1]), 2);
            counts.remove_unit(definition);
            counts.remove_unit(definition);
            EXPECT_EQ(counts.get_count(definition.tags[0]), 0);
            EXPECT_EQ(counts.get_count(definition.tags[1]), 0);

            handler_recorder recorder;
            counts.remove_unit(definition);
            EXPECT_EQ(recorder.assert_texts().size(), 3u);
            EXPECT_EQ(recorder.assert_texts()[0], "_unit_counts.at(tag.uniforms_index()) > 0");
            EXPECT_EQ(counts.get_count(definition.tags[0]), 0);
        }

        unit_stage_definition make_stage(std::vector<std::string> subjects)
        {
            unit_stage_definition stage;
            if (!subjects.empty())
            {
                stage.requirements.requirements_type = unit_stage_requirements_type::research_prerequisites;
                stage.requirements.prerequisites.sets.push_back(std::move(subjects));
            }
            return stage;
        }

        TEST(unit_stages_test, a_player_is_in_the_highest_stage_whose_requirements_it_meets)
        {
            test_world world;
            player* const owner = world.add_player(0);
            struct stage_case
            {
                std::vector<unit_stage_definition> stages;
                std::vector<std::string> completed;
                u8 expected;
            };
            const std::vector<unit_stage_definition> research_stages = {make_stage({}), make_stage({"a"}),
                                                                        make_stage({"b"})};
            const std::vector<unit_stage_definition> free_stage = {make_stage({}), make_stage({}), make_stage({"b"})};
            const stage_case cases[] = {
                {{make_stage({})}, {"a", "b"}, 0},
                {research_stages, {"a", "b"}, 2},
                {research_stages, {"a"}, 1},
                // The walk goes from the top and needs no lower stage.
                {research_stages, {"b"}, 2},
                {research_stages, {}, 0},
                {free_stage, {}, 1},
                {free_stage, {"b"}, 2},
            };
            for (const stage_case& each : cases)
            {
                owner->research.completed_research_subjects = each.completed;
                EXPECT_EQ(get_unit_stage_index_for_player(each.stages, owner).value(), each.expected)
                    << each.stages.size() << " stages, " << each.completed.size() << " subjects";
            }
            EXPECT_EQ(get_unit_stage_index_for_player(free_stage, nullptr).value(), 0u);
        }

        TEST(unit_stages_test, the_checks_name_each_broken_rule)
        {
            test_world world;
            struct check_case
            {
                std::vector<unit_stage_definition> stages;
                std::vector<std::string> errors;
            };
            unit_stage_definition empty_research = make_stage({"x"});
            empty_research.requirements.prerequisites.sets.clear();
            // The unit's skin has one stage.
            const std::string skin_message = "skin does not have matching stages to the unit : unit_skin_scout";
            const check_case cases[] = {
                {{}, {"'stages.size' must be > 0", skin_message}},
                {{make_stage({"research_subject_default"})},
                 {"first stage must be of type 'none' (the default / fallback stage)"}},
                {{make_stage({}), empty_research},
                 {"unit_stage_requirements of type 'research_prerequisites' cannot have empty prerequisites.",
                  skin_message}},
                {{make_stage({})}, {}},
            };
            unit_definition definition("staged");
            definition.skin_groups.emplace_back().skins.emplace_back().set_id(resource_id("unit_skin_scout"));
            for (const check_case& each : cases)
            {
                uniforms_validation_params errors(velk::testing::test_world_data::get().uniforms());
                validate_unit_stages(each.stages, errors, definition);
                EXPECT_EQ(errors.get_errors(), each.errors) << each.stages.size();
            }
        }

        structure_slots_required make_slots(std::vector<std::string> subjects, i32 slots)
        {
            structure_slots_required entry;
            if (!subjects.empty())
            {
                entry.prerequisites.sets.push_back(std::move(subjects));
            }
            entry.slots_required = slots;
            return entry;
        }

        TEST(structure_slots_test, more_research_means_fewer_slots)
        {
            test_world world;
            player* const owner = world.add_player(0);
            structure_definition structure;
            structure.slot_type = structure_slot_type::civilian;
            structure.slots_required_table = {make_slots({}, 4), make_slots({"a"}, 3), make_slots({"b"}, 1)};
            struct slots_case
            {
                std::vector<std::string> completed;
                i32 expected;
            };
            const slots_case cases[] = {{{"a", "b"}, 1}, {{"a"}, 3}, {{"b"}, 1}, {{}, 4}};
            for (const slots_case& each : cases)
            {
                owner->research.completed_research_subjects = each.completed;
                EXPECT_EQ(structure.get_slots_required(owner), each.expected) << each.completed.size();
            }
            EXPECT_EQ(structure.get_slots_required(nullptr), 0);
        }

        TEST(structure_slots_test, the_table_starts_without_research_and_always_decreases)
        {
            test_world world;
            struct table_case
            {
                std::vector<structure_slots_required> table;
                std::vector<std::string> errors;
            };
            const table_case cases[] = {
                {{make_slots({}, 3), make_slots({"research_subject_default"}, 2)}, {}},
                {{}, {"'slots_required_table.size' must be > 0"}},
                {{make_slots({}, 3), make_slots({}, 2), make_slots({}, 2)},
                 {"structure_slots_required must always decrease"}},
                {{make_slots({"research_subject_default"}, 3)},
                 {"first structure_slots_required must have no prerequisites"}},
                {{make_slots({}, -1)}, {"'slots_required' must be >= 0"}},
            };
            const unit_definition& factory = world.get_unit_definition("test_planet_structure");
            for (const table_case& each : cases)
            {
                structure_definition structure = *factory.structure;
                structure.slots_required_table = each.table;
                uniforms_validation_params errors(velk::testing::test_world_data::get().uniforms());
                validate_structure_definition(structure, errors, factory);
                EXPECT_EQ(errors.get_errors(), each.errors) << each.table.size();
            }
        }

        TEST(structure_plate_test, the_plate_position_is_the_distance_and_angle_relative_to_the_plate_spin)
        {
            test_world world;
            unit* const star = world.place_gravity_well({});
            unit* const planet = world.place_planet(star, {1000.0, 0.0, 0.0});
            planet->get_planet_data()->current_structure_plate_spin = 1.f;
            struct plate_case
            {
                double3 position;
                f32 offset;
                f32 spin;
            };
            const f32 quarter_turn = std::atan2(1.f, 0.f);
            const plate_case cases[] = {
                // At the centre: no distance and no angle, less the plate's spin.
                {{1000.0, 0.0, 0.0}, 0.f, -1.f},
                {{1100.0, 0.0, 0.0}, 100.f, -1.f},
                // A quarter turn toward +z is signed by the up axis and wrapped.
                {{1000.0, 0.0, 50.0}, 50.f, normalize_plate_spin(-quarter_turn) - 1.f},
                {{1000.0, 0.0, -50.0}, 50.f, quarter_turn - 1.f},
            };
            for (const plate_case& each : cases)
            {
                unit* const structure = world.create_unit("test_planet_structure", star, nullptr, each.position);
                structure_data& data = *structure->get_structure_data();
                data.update_plate_position(*planet);
                ASSERT_TRUE(data.plate_position.has_value());
                EXPECT_EQ(data.plate_position->offset, each.offset) << each.position.z;
                EXPECT_EQ(data.plate_position->spin, each.spin) << each.position.z;
            }
            EXPECT_EQ(normalize_plate_spin(-1.f), 6.2831855f - 1.f);
            EXPECT_EQ(normalize_plate_spin(7.f), std::fmod(7.f, 6.2831855f));
        }
    } // namespace
} // namespace velk
