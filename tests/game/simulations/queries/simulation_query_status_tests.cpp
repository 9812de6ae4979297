#include "game/simulations/queries/simulation_query.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/research/research_domain.h"
#include "game/simulations/units/structures/structure_slot_type.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using type = simulation_query_status_type;

        TEST(simulation_query_status_type_test, names_are_the_keys_letter_for_letter)
        {
            struct named
            {
                type value;
                const char* name;
            };
            const named cases[] = {
                {type::unit_factory_does_not_exist, "unit_factory_does_not_exist"},
                {type::insufficient_exotics, "insufficient_exotics"},
                {type::insufficient_military_structure_slots_at_max, "insufficient_military_structure_slots_at_max"},
                {type::target_has_failed_stateful_constraint, "target_has_failed_stateful_constraint"},
                {type::npc_reputatation_level_is_not_valid, "npc_reputatation_level_is_not_valid"},
                {type::alliance_offer_planet_not_owned_by_player, "alliance_offer_planet_not_owned_by_player"},
                {type::player_ai_directive_cannot_reach_target, "player_ai_directive_cannot_reach_target"},
                {type::ok, "ok"},
            };
            for (const named& c : cases)
            {
                EXPECT_EQ(simulation_query_status_type_to_string(c.value), c.name);
            }
            EXPECT_EQ(static_cast<u32>(type::npc_reputatation_level_is_not_valid), 124u);
            EXPECT_EQ(static_cast<u32>(type::ok), 204u);
        }

        TEST(simulation_query_status_type_test, every_value_has_its_own_name)
        {
            std::set<std::string> seen;
            for (u32 i = 0; i < static_cast<u32>(type::count); ++i)
            {
                const std::string name(simulation_query_status_type_to_string(static_cast<type>(i)));
                EXPECT_FALSE(name.empty()) << i;
                EXPECT_TRUE(seen.insert(name).second) << name;
            }
        }

        TEST(simulation_query_status_type_test, count_asserts_and_larger_values_are_empty)
        {
            handler_recorder recorder;
            EXPECT_EQ(simulation_query_status_type_to_string(type::count), "???");
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
            EXPECT_EQ(simulation_query_status_type_to_string(static_cast<type>(206)), "");
            EXPECT_EQ(recorder.assert_texts().size(), 1u);
        }

        TEST(simulation_query_status_test, ok_and_insufficient_assets)
        {
            for (u32 i = 0; i < static_cast<u32>(type::count); ++i)
            {
                const auto value = static_cast<type>(i);
                if (value == type::insufficient_exotics)
                {
                    continue;
                }
                const simulation_query_status status(value);
                EXPECT_EQ(status.is_ok(), i == 204) << i;
                EXPECT_EQ(status.is_insufficient_assets(), i >= 9 && i <= 11) << i;
                EXPECT_FALSE(status.get_exotic_type().has_value());
                EXPECT_EQ(status.get_failed_constraint(), nullptr);
            }
        }

        TEST(simulation_query_status_test, insufficient_exotics_names_its_exotic)
        {
            const simulation_query_status status(type::insufficient_exotics, exotic_type_index(3));
            EXPECT_EQ(status.get_type(), type::insufficient_exotics);
            EXPECT_EQ(status.get_exotic_type(), exotic_type_index(3));

            handler_recorder recorder;
            const simulation_query_status without_exotic(type::insufficient_exotics);
            EXPECT_EQ(recorder.assert_texts(),
                      std::vector<std::string>{"type != simulation_query_status_type::insufficient_exotics"});
            EXPECT_FALSE(without_exotic.get_exotic_type().has_value());
        }

        TEST(simulation_query_status_test, research_points_by_domain)
        {
            EXPECT_EQ(make_insufficient_research_points_status(research_domain::civilian).get_type(),
                      type::insufficient_civilian_research_points);
            EXPECT_EQ(make_insufficient_research_points_status(research_domain::military).get_type(),
                      type::insufficient_military_research_points);

            handler_recorder recorder;
            EXPECT_TRUE(make_insufficient_research_points_status(research_domain::count).is_ok());
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
            EXPECT_TRUE(make_insufficient_research_points_status(static_cast<research_domain>(7)).is_ok());
        }

        TEST(simulation_query_status_test, structure_slots_by_slot_type_and_maximum)
        {
            struct slots_case
            {
                structure_slot_type slot_type;
                bool is_at_max;
                type expected;
            };
            const slots_case cases[] = {
                {structure_slot_type::civilian, false, type::insufficient_civilian_structure_slots},
                {structure_slot_type::civilian, true, type::insufficient_civilian_structure_slots_at_max},
                {structure_slot_type::military, false, type::insufficient_military_structure_slots},
                {structure_slot_type::military, true, type::insufficient_military_structure_slots_at_max},
            };
            for (const slots_case& c : cases)
            {
                EXPECT_EQ(make_insufficient_structure_slots_status(c.slot_type, c.is_at_max).get_type(), c.expected);
            }

            handler_recorder recorder;
            EXPECT_EQ(make_insufficient_structure_slots_status(structure_slot_type::count, true).get_type(),
                      type::insufficient_civilian_structure_slots);
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
        }

        class fixed_query final : public simulation_query
        {
          public:
            explicit fixed_query(type answer) : _answer(answer) {}
            simulation_query_status get_status() const override { return _answer; }

          private:
            type _answer;
        };

        TEST(simulation_query_test, is_ok_asks_the_status)
        {
            EXPECT_TRUE(fixed_query(type::ok).is_ok());
            EXPECT_FALSE(fixed_query(type::insufficient_metal).is_ok());
        }
    } // namespace
} // namespace velk
