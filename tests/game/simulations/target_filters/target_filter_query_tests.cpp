#include "game/simulations/target_filters/target_filter_query.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

namespace velk
{
    namespace
    {
        // Stands for a constraint: the status only hands its address on.
        alignas(8) const std::byte target_filter_query_test_constraint[8] = {};

        const unit_constraint& get_test_constraint()
        {
            return *reinterpret_cast<const unit_constraint*>(target_filter_query_test_constraint);
        }

        // Each row breaks one rule on top of every rule of the rows below it
        // (later rows break fewer), so each reports only the first in table
        // order.
        TEST(target_filter_query_test, the_first_failed_rule_in_table_order_wins)
        {
            using type = simulation_query_status_type;
            const std::function<void(target_filter_query&)> breaks[] = {
                [](target_filter_query& q) { q.is_target_unexplored = true; },
                [](target_filter_query& q) { q.does_unit_type_match = false; },
                [](target_filter_query& q) { q.does_unit_definition_match = false; },
                [](target_filter_query& q) { q.does_ownership_match = false; },
                [](target_filter_query& q) {
                    q.has_constraint_result = true;
                    q.did_constraints_pass = false;
                    q.failed_constraint = &get_test_constraint();
                },
                [](target_filter_query& q) { q.can_be_targeted_by_enemies = false; },
                [](target_filter_query& q) { q.can_be_targeted_by_allies = false; },
                [](target_filter_query& q) { q.is_target_dead = true; },
                [](target_filter_query& q) { q.is_target_fully_unbuilt = true; },
                [](target_filter_query& q) { q.is_target_not_in_phase_space = false; },
            };
            const type expected[] = {type::target_is_not_explored,
                                     type::target_has_no_matching_unit_type,
                                     type::target_has_no_matching_unit_definition,
                                     type::target_has_no_matching_ownerships,
                                     type::target_has_failed_stateless_constraint,
                                     type::target_cannot_be_targeted_by_enemies,
                                     type::target_cannot_be_targeted_by_allies,
                                     type::target_is_dead,
                                     type::target_is_fully_unbuilt,
                                     type::target_is_in_phase_space};
            for (std::size_t first = 0; first < std::size(breaks); ++first)
            {
                target_filter_query query;
                for (std::size_t i = first; i < std::size(breaks); ++i)
                {
                    breaks[i](query);
                }
                SCOPED_TRACE(first);
                EXPECT_EQ(query.get_status().get_type(), expected[first]);
            }
            EXPECT_EQ(target_filter_query{}.get_status().get_type(), type::ok);
        }

        TEST(target_filter_query_test, constraints_ownerships_and_the_failed_constraint)
        {
            using type = simulation_query_status_type;
            target_filter_query query;
            // The second ownership result alone matches.
            query.does_ownership_match = false;
            query.does_second_ownership_match = true;
            EXPECT_TRUE(query.get_status().is_ok());

            // Without a constraint result the constraint rules are skipped.
            query.did_constraints_pass = false;
            EXPECT_TRUE(query.get_status().is_ok());

            query.has_constraint_result = true;
            query.failed_constraint = &get_test_constraint();
            EXPECT_EQ(query.get_status().get_type(), type::target_has_failed_stateless_constraint);
            EXPECT_EQ(query.get_status().get_failed_constraint(), &get_test_constraint());
            query.is_failed_constraint_stateful = true;
            EXPECT_EQ(query.get_status().get_type(), type::target_has_failed_stateful_constraint);
            EXPECT_EQ(query.get_status().get_failed_constraint(), &get_test_constraint());
        }
    } // namespace
} // namespace velk
