#include "engine/utility/fletcher32.h"
#include "engine/utility/memory_pool.h"
#include "game/simulations/entities/entity_pools.h"
#include "game/simulations/entities/entity_registry.h"
#include "game/simulations/simulation_memory_pools.h"
#include "game/simulations/units/unit.h"
#include "support/handler_recorder.h"
#include "tests/game/simulations/checksums/string_stream.h"

#include <gtest/gtest.h>

#include <memory>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        class entity_registry_test : public ::testing::Test
        {
          protected:
            ~entity_registry_test() override
            {
                while (!units.empty())
                {
                    release(units.get_entities().back());
                }
            }

            unit* create() { return units.try_create_entity(&scout, units.allocate_entity_id()); }

            void release(unit* entity)
            {
                entity->set_released();
                units.destroy_entity(entity);
            }

            // Heap-backed pools: quiet after the first allocation's warning,
            // which the first test to allocate records.
            entity_pools pools{false};
            unit_definition scout{"scout"};
            entity_registry<unit> units{"units", pools};
        };

        std::vector<u32> ids_of(const std::vector<unit*>& entities)
        {
            std::vector<u32> ids;
            for (const unit* entity : entities)
            {
                ids.push_back(entity->get_id().value());
            }
            return ids;
        }
    } // namespace

    TEST_F(entity_registry_test, creates_finds_and_destroys_entities_in_creation_order)
    {
        handler_recorder recorder(error_handler_result::skip, true);
        unit* first = create();
        unit* second = create();
        unit* third = create();
        EXPECT_EQ(
            recorder.log_texts(),
            (std::vector<std::string>{"WARNING: pool(unit) has run out of allocated memory (max_object_count: 0). "
                                      "new/delete is being used as a fallback."}));
        EXPECT_EQ(ids_of(units.get_entities()), (std::vector<u32>{0, 1, 2}));
        EXPECT_EQ(units.get_next_entity_id(), entity_id(3));
        EXPECT_EQ(units.find_entity(entity_id(1)), second);
        EXPECT_EQ(pools.get_pool(entity_type::unit)->get_created_object_count(), 3u);

        release(second);
        EXPECT_EQ(units.get_entities(), (std::vector<unit*>{first, third}));
        EXPECT_EQ(units.find_entity(entity_id(1)), nullptr);
        EXPECT_EQ(pools.get_pool(entity_type::unit)->get_created_object_count(), 2u);
    }

    TEST_F(entity_registry_test, an_id_kept_after_its_entity_was_destroyed_never_finds_a_new_entity)
    {
        unit* old = create();
        const entity_id stale = old->get_id();
        release(old);
        unit* replacement = create();
        EXPECT_NE(replacement->get_id(), stale);
        EXPECT_EQ(units.find_entity(stale), nullptr);
        EXPECT_EQ(units.find_entity(replacement->get_id()), replacement);
    }

    TEST_F(entity_registry_test, unknown_and_invalid_ids_find_nothing_without_a_report)
    {
        create();
        EXPECT_EQ(units.find_entity(entity_id()), nullptr);
        EXPECT_EQ(units.find_entity(entity_id(4294967294)), nullptr);
    }

    TEST_F(entity_registry_test, refuses_a_missing_definition_a_taken_id_and_an_unreleased_entity)
    {
        EXPECT_EQ(units.try_create_entity<unit_definition>(nullptr, entity_id(0)), nullptr);
        EXPECT_EQ(pools.get_pool(entity_type::unit)->get_created_object_count(), 0u);

        unit* entity = create();
        handler_recorder recorder;
        EXPECT_EQ(units.try_create_entity(&scout, entity->get_id()), nullptr);
        EXPECT_EQ(recorder.assert_texts(),
                  (std::vector<std::string>{"_entity_id_map.find(id) == _entity_id_map.end()"}));
        EXPECT_EQ(units.get_entities().size(), 1u);

        recorder.clear();
        units.destroy_entity(entity);
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"entity->is_released()"}));
    }

    TEST_F(entity_registry_test, checksum_adds_the_counters_and_at_full_quality_each_entity)
    {
        for (int i = 0; i < 5; ++i)
        {
            create();
        }
        release(units.get_entities()[0]);
        release(units.get_entities()[0]);
        // Next id 5 plus Fletcher-32 of the 64-bit count 3: words 3, 0, 0, 0
        // give sum1 3 and sum2 12.
        u32 minimal = 0;
        units.make_checksum(minimal, simulation_checksum_quality::minimal, nullptr);
        EXPECT_EQ(minimal, 5u + 0x000c0003u);

        // Each entity's own lines come before its line in the registry's.
        u32 entities = 0;
        std::string entity_lines;
        for (const unit* each : units.get_entities())
        {
            u32 own = 0;
            each->make_checksum(own, nullptr);
            entities += own;
            entity_lines += fmt::format("{}:{}\n", each->to_string(), own);
        }
        velk::testing::string_stream text;
        checksum_trace trace(&text);
        u32 full = 0;
        units.make_checksum(full, simulation_checksum_quality::full, &trace);
        EXPECT_EQ(full, minimal + entities);
        std::string registry_lines;
        for (const std::string& line : velk::testing::split_trace_lines(text.text))
        {
            if (line.starts_with("<unit"))
            {
                registry_lines += line + "\n";
            }
        }
        EXPECT_EQ(registry_lines, entity_lines);

        text.text.clear();
        u32 without_physics_goal = 0;
        units.make_checksum(without_physics_goal, simulation_checksum_quality::full_without_physics_goal, &trace);
        EXPECT_EQ(text.text, fmt::format("units:{}\n", 5u + 0x000c0003u));
    }

    TEST(entity_pools_test, sizes_the_pools_of_the_entity_types_that_have_entities)
    {
        const std::pair<entity_type, u64> expected[] = {{entity_type::player, 40},
                                                        {entity_type::unit, 30'000},
                                                        {entity_type::ability, 60'000},
                                                        {entity_type::buff, 2'000},
                                                        {entity_type::weapon, 150'000},
                                                        {entity_type::formation, 1'000},
                                                        {entity_type::research_subject, 2'000},
                                                        {entity_type::unit_item, 1'000},
                                                        {entity_type::unit_skin, 0},
                                                        {entity_type::exotic, 0}};
        for (const auto& [type, count] : expected)
        {
            EXPECT_EQ(entity_pools::get_max_object_count(type), count) << to_string(type);
        }

        std::unique_ptr<entity_pools> pools;
        simulation_memory_pools::reset(pools, false);
        ASSERT_NE(pools, nullptr);
        EXPECT_FALSE(pools->is_preallocated());
        EXPECT_NE(pools->get_pool(entity_type::formation), nullptr);
        EXPECT_EQ(pools->get_pool(entity_type::unit_skin), nullptr);
        EXPECT_EQ(pools->get_pool(entity_type::count), nullptr);

        // A preallocated set hands out slots without a warning.
        simulation_memory_pools::reset(pools, true);
        EXPECT_TRUE(pools->is_preallocated());
        handler_recorder recorder(error_handler_result::skip, true);
        unit_definition scout{"scout"};
        {
            entity_registry<unit> units{"units", *pools};
            unit* entity = units.try_create_entity(&scout, units.allocate_entity_id());
            entity->set_released();
            units.destroy_entity(entity);
        }
        EXPECT_TRUE(recorder.log_texts().empty());
    }
} // namespace velk
