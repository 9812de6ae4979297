#include "engine/random/random_stream.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/planets/planet_surveying_rewards.h"
#include "game/uniforms/exotic_uniforms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        // A level read from its file text, its kinds resolved against "a" (0), "b" (1), "c" (2).
        planet_surveying_rewards read_level(const std::string& text)
        {
            planet_surveying_rewards level;
            const bool report_unused_keys = true;
            json_string_reader reader(text, report_unused_keys);
            serialize(reader.get_serializer(), level);
            EXPECT_EQ(reader.get_reader().get_error_count(), 0u) << text;
            exotic_uniforms kinds;
            for (const char* name : {"a", "b", "c"})
            {
                kinds.type_datas.push_back({hashed_string(name), {}});
            }
            std::vector<std::string> errors;
            resolve_exotic_types(kinds, level, errors);
            EXPECT_TRUE(errors.empty());
            return level;
        }

        exotic_counts counts_of(std::initializer_list<std::pair<u64, u64>> pairs)
        {
            exotic_counts counts;
            for (const auto& [kind, count] : pairs)
            {
                counts.push_back({exotic_type_index(kind), count});
            }
            return counts;
        }

        TEST(planet_surveying_rewards, guaranteed_exotics_draw_only_from_a_real_range)
        {
            struct roll_case
            {
                const char* guaranteed;
                exotic_counts expected;
                bool draws;
            };
            const roll_case cases[] = {
                {R"({"exotic_type": "b", "count": [2, 2]})", counts_of({{1, 2}}), false},
                {R"({"exotic_type": "a", "count": [0, 0]})", counts_of({{0, 1}}), false},
                // Two entries of one kind share a pair.
                {R"({"exotic_type": "c", "count": [3, 3]}, {"exotic_type": "a", "count": [1, 1]},
                    {"exotic_type": "c", "count": [2, 2]})",
                 counts_of({{2, 5}, {0, 1}}), false},
            };
            for (const roll_case& each : cases)
            {
                const planet_surveying_rewards level =
                    read_level(std::string(R"({"exotics": {"guaranteed_counts": [)") + each.guaranteed +
                               R"(], "bonus_exotic_chances": []}})");
                random_stream stream(7);
                const random_stream before = stream;
                EXPECT_EQ(level.exotics.roll(nullptr, stream), each.expected) << each.guaranteed;
                EXPECT_EQ(stream == before, !each.draws) << each.guaranteed;
            }

            // [1, 3] draws one integer from the stream, exactly as the stream's own draw.
            const planet_surveying_rewards ranged = read_level(
                R"({"exotics": {"guaranteed_counts": [{"exotic_type": "a", "count": [1, 3]}], "bonus_exotic_chances": []}})");
            random_stream stream(7);
            random_stream reference(7);
            const i32 expected = reference.next_i32(1, 3);
            EXPECT_EQ(ranged.exotics.roll(nullptr, stream), counts_of({{0, static_cast<u64>(expected)}}));
            EXPECT_EQ(stream, reference);
        }

        TEST(planet_surveying_rewards, the_bonus_exotic_is_picked_by_weight_after_its_chance_test)
        {
            // A total of 1.5 goes unclamped into the chance test: it always passes.
            const planet_surveying_rewards level = read_level(
                R"({"exotics": {"guaranteed_counts": [{"exotic_type": "b", "count": [1, 1]}],
                                "bonus_exotic_chances": [{"exotic_type": "b", "chance": 1.0},
                                                         {"exotic_type": "c", "chance": 0.5}]}})");
            EXPECT_EQ(level.exotics.get_bonus_exotic_chance(nullptr), 1.5f);
            random_stream stream(11);
            random_stream reference(11);
            const f32 r = reference.next_float(0.f, 1.5f);
            const exotic_counts expected = r < 1.f ? counts_of({{1, 2}}) : counts_of({{1, 1}, {2, 1}});
            EXPECT_EQ(level.exotics.roll(nullptr, stream), expected);
            EXPECT_EQ(stream, reference);

            // A player's modifier is applied by the modifier rule and clamped to [0, 1].
            const modifier_values raise{0.f, 1.f};
            const modifier_values lower{-2.f, 0.f};
            const modifier_values halve{0.f, -1.f};
            EXPECT_EQ(level.exotics.get_bonus_exotic_chance(&raise), 1.f);
            EXPECT_EQ(level.exotics.get_bonus_exotic_chance(&lower), 0.f);
            EXPECT_EQ(level.exotics.get_bonus_exotic_chance(&halve), 0.75f);
            // A chance of 0 stops before the weighted pick: the guaranteed exotic alone, no step taken.
            random_stream untouched(3);
            const random_stream before = untouched;
            EXPECT_EQ(level.exotics.roll(&lower, untouched), counts_of({{1, 1}}));
            EXPECT_EQ(untouched, before);
        }

        TEST(planet_surveying_rewards, a_roll_never_adds_an_eleventh_kind)
        {
            planet_surveying_rewards level;
            for (u64 kind = 0; kind < 10; ++kind)
            {
                guaranteed_exotic_count entry;
                entry.exotic_type.uniforms_index = exotic_type_index(kind);
                entry.count = {1, 1};
                level.exotics.guaranteed_counts.push_back(entry);
            }
            bonus_exotic_chance bonus;
            bonus.exotic_type.uniforms_index = exotic_type_index(10);
            bonus.chance = 1.f;
            level.exotics.bonus_exotic_chances.push_back(bonus);
            level.exotics.total_bonus_weight = 1.f;
            random_stream stream(1);
            const exotic_counts counts = level.exotics.roll(nullptr, stream);
            ASSERT_EQ(counts.size(), 10u);
            EXPECT_EQ(counts[9], (exotic_count{exotic_type_index(9), 1}));
        }

        TEST(planet_surveying_rewards, a_level_reads_its_weights_and_defaults)
        {
            const planet_surveying_rewards empty = read_level("{}");
            EXPECT_TRUE(empty.rewards.empty());
            EXPECT_EQ(empty.total_reward_weight, 0.f);
            random_stream stream(1);
            EXPECT_EQ(empty.pick_reward(stream), nullptr);

            const planet_surveying_rewards level = read_level(
                R"({"rewards": [{"weight": 2, "reward": {"type": "exotics", "exotic_type": "c", "exotic_count": 4}},
                                {"weight": 0.5, "reward": {"type": "unit_item", "item": "thing"}},
                                {"weight": 1}]})");
            ASSERT_EQ(level.rewards.size(), 3u);
            EXPECT_EQ(level.total_reward_weight, 3.5f);
            EXPECT_EQ(level.rewards[0].reward->exotic_type.uniforms_index, exotic_type_index(2));
            EXPECT_EQ(level.rewards[0].reward->exotic_count, 4u);
            EXPECT_EQ(level.rewards[1].reward->item.get_id().get_text(), "thing");
            EXPECT_FALSE(level.rewards[2].reward.has_value());
            EXPECT_NE(level.pick_reward(stream), nullptr);
        }
    } // namespace
} // namespace velk
