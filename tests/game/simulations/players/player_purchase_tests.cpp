#include "game/simulations/players/economy/can_make_purchase_query.h"

#include "game/simulations/players/economy/reserve_purchase_exotics.h"
#include "game/simulations/players/player.h"
#include "game/simulations/research/research_prerequisites.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using tier_status = player_research_tier_status;

        void set_purchase_test_tiers(player& each, research_domain domain, std::vector<tier_status> statuses,
                                     f32 points)
        {
            player_research_domain& tiers = each.research.get_domain(domain);
            tiers.tiers.clear();
            for (u32 i = 0; i < statuses.size(); ++i)
            {
                tiers.tiers.push_back({.status = statuses[i], .required_research_points = 10.f * static_cast<f32>(i)});
            }
            tiers.research_points = points;
        }

        using tier_list = std::vector<std::pair<research_domain, u32>>;

        exotic_counts make_purchase_test_exotics(std::initializer_list<exotic_count> pairs)
        {
            exotic_counts counts;
            for (const exotic_count& pair : pairs)
            {
                counts.push_back(pair);
            }
            return counts;
        }

        TEST(purchase_research_tier_test, walks_from_the_highest_held_tier_and_keeps_the_last_refusal)
        {
            constexpr research_domain military = research_domain::military;
            const std::vector<tier_status> held = {tier_status::acquired, tier_status::acquired, tier_status::acquiring,
                                                   tier_status::not_acquired, tier_status::not_acquired};
            struct purchase_tier_case
            {
                const char* name;
                std::vector<tier_status> statuses;
                f32 points;
                u32 tier;
                bool has_lost;
                bool failed;
                simulation_query_status_type status;
                tier_list planned;
            };
            const std::vector<purchase_tier_case> cases = {
                {"only tier 3 is checked",
                 held,
                 30.f,
                 3,
                 false,
                 false,
                 simulation_query_status_type::ok,
                 {{military, 3}}},
                {"too few points",
                 held,
                 29.f,
                 3,
                 false,
                 true,
                 simulation_query_status_type::insufficient_military_research_points,
                 {{military, 3}}},
                {"an invalid tier overwrites",
                 held,
                 0.f,
                 5,
                 false,
                 true,
                 simulation_query_status_type::research_tier_is_invalid,
                 {{military, 3}, {military, 4}, {military, 5}}},
                {"a lost player",
                 held,
                 100.f,
                 4,
                 true,
                 true,
                 simulation_query_status_type::player_lost,
                 {{military, 3}, {military, 4}}},
                {"a held tier is nothing to do", held, 0.f, 1, false, false, simulation_query_status_type::ok, {}},
                {"an acquired tier above a gap",
                 {tier_status::acquired, tier_status::not_acquired, tier_status::acquired},
                 100.f,
                 2,
                 false,
                 true,
                 simulation_query_status_type::research_tier_already_acquired,
                 {{military, 1}, {military, 2}}},
                {"from tier 0 when tier 0 is not held",
                 {tier_status::not_acquired, tier_status::acquiring},
                 100.f,
                 1,
                 false,
                 true,
                 simulation_query_status_type::research_tier_already_acquiring,
                 {{military, 0}, {military, 1}}},
            };
            for (const purchase_tier_case& each_case : cases)
            {
                test_world world;
                player* each = world.add_player(0);
                set_purchase_test_tiers(*each, military, each_case.statuses, each_case.points);
                if (each_case.has_lost)
                {
                    each->set_victory_state(world.sim, 0, false);
                }
                can_make_purchase_query query;
                query.can_acquire_research_tiers = true;
                EXPECT_EQ(query.add_research_tiers_to_acquire(*each, military, each_case.tier), each_case.failed)
                    << each_case.name;
                EXPECT_EQ(query.research_tiers_status.get_type(), each_case.status) << each_case.name;
                EXPECT_EQ(query.research_tiers_to_acquire, each_case.planned) << each_case.name;
                // A second call plans nothing twice.
                query.add_research_tiers_to_acquire(*each, military, each_case.tier);
                EXPECT_EQ(query.research_tiers_to_acquire, each_case.planned) << each_case.name;
            }

            // Without planning there is nothing to check.
            test_world world;
            player* each = world.add_player(0);
            can_make_purchase_query query;
            EXPECT_FALSE(query.add_research_tiers_to_acquire(*each, military, 3));
            EXPECT_TRUE(query.research_tiers_to_acquire.empty());
        }

        TEST(purchase_research_tier_test, unmet_subjects_give_the_tier_status_of_their_domain_or_their_own)
        {
            test_world world;
            player* each = world.add_player(0);
            set_purchase_test_tiers(*each, research_domain::civilian,
                                    {tier_status::acquired, tier_status::not_acquired}, 100.f);
            set_purchase_test_tiers(*each, research_domain::military, {tier_status::acquired}, 0.f);
            each->research.researching_research_subjects = {"in_progress"};
            research_prerequisites in_progress;
            in_progress.sets = {{"in_progress"}};
            research_prerequisites missing;
            missing.sets = {{"never"}};

            const purchase_research_subject planned_tier{research_domain::civilian, 1, &in_progress};
            const purchase_research_subject invalid_tier{research_domain::military, 4, nullptr};
            const purchase_research_subject unmet{research_domain::military, 0, &missing};

            can_make_purchase_query planning;
            planning.can_acquire_research_tiers = true;
            planning.unmet_research_subjects = {planned_tier};
            planning.evaluate_unmet_research_subjects(*each);
            EXPECT_TRUE(planning.unmet_research_subjects_status.is_ok());
            EXPECT_EQ(planning.research_tiers_to_acquire, (tier_list{{research_domain::civilian, 1}}));

            planning.unmet_research_subjects = {invalid_tier, unmet};
            planning.evaluate_unmet_research_subjects(*each);
            EXPECT_EQ(planning.unmet_research_subjects_status.get_type(),
                      simulation_query_status_type::research_prerequisites_not_met);
            planning.unmet_research_subjects = {unmet, invalid_tier};
            planning.evaluate_unmet_research_subjects(*each);
            EXPECT_EQ(planning.unmet_research_subjects_status.get_type(),
                      simulation_query_status_type::insufficient_military_research_tier);

            // Without planning, a tier not acquired is missing and subjects
            // being researched do not count.
            can_make_purchase_query fixed;
            fixed.unmet_research_subjects = {planned_tier};
            fixed.evaluate_unmet_research_subjects(*each);
            EXPECT_EQ(fixed.unmet_research_subjects_status.get_type(),
                      simulation_query_status_type::insufficient_civilian_research_tier);
            EXPECT_EQ(get_can_start_research_subject_status(*each, fixed, {research_domain::civilian, 0, &in_progress})
                          .get_type(),
                      simulation_query_status_type::research_prerequisites_not_met);
        }

        TEST(purchase_exotics_test, research_reservations_are_taken_back_then_free_exotics_reserved_then_built)
        {
            const exotic_type_index a(0);
            const exotic_type_index b(1);
            const purchase_source research{purchase_source_type::research_subject, 7};
            const purchase_source other_purchase{purchase_source_type::unit, 8};
            const purchase_source purchase{purchase_source_type::unit_item, 9};
            const auto make_held = [&] {
                return std::vector<held_exotic>{
                    {a, research}, {a, std::nullopt}, {b, research}, {a, research}, {a, other_purchase}};
            };

            test_world world;
            player* each = world.add_player(0);
            each->exotics.held_exotics = make_held();
            reserve_purchase_exotics(world.sim, *each, make_purchase_test_exotics({{a, 1}}), purchase);
            // One taken back (the last), the first free one reserved.
            std::vector<std::optional<purchase_source>> reservations;
            for (const held_exotic& exotic : each->exotics.held_exotics)
            {
                reservations.push_back(exotic.reservation);
            }
            EXPECT_EQ(reservations, (std::vector<std::optional<purchase_source>>{research, purchase, research,
                                                                                 std::nullopt, other_purchase}));
            EXPECT_TRUE(each->exotics.build_requests.empty());

            each->exotics.held_exotics = make_held();
            reserve_purchase_exotics(world.sim, *each, make_purchase_test_exotics({{a, 4}, {b, 1}}), purchase);
            reservations.clear();
            for (const held_exotic& exotic : each->exotics.held_exotics)
            {
                reservations.push_back(exotic.reservation);
            }
            EXPECT_EQ(reservations, (std::vector<std::optional<purchase_source>>{purchase, purchase, purchase, purchase,
                                                                                 other_purchase}));
            ASSERT_EQ(each->exotics.build_requests.size(), 1u);
            EXPECT_EQ(each->exotics.build_requests[0].type, a);
            EXPECT_EQ(each->exotics.build_requests[0].reservation, purchase);

            // Infinite exotics leave everything as it is.
            each->exotics.held_exotics = make_held();
            each->exotics.build_requests.clear();
            each->options.set_enabled(player_option::infinite_exotics, true);
            reserve_purchase_exotics(world.sim, *each, make_purchase_test_exotics({{a, 4}}), purchase);
            EXPECT_FALSE(each->exotics.held_exotics[1].reservation.has_value());
            EXPECT_TRUE(each->exotics.build_requests.empty());
        }
    } // namespace
} // namespace velk
