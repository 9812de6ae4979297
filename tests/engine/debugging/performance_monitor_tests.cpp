#include "engine/debugging/performance_monitor.h"
#include "engine/debugging/performance_monitor_registry.h"
#include "sdk/win32/performance_counter.h"
#include "support/handler_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using ::testing::IsEmpty;
        using velk::testing::handler_recorder;

        // The performance counter as each test thread sets it; at the stand-in's frequency a tick is a
        // nanosecond, so 1,000,000 ticks are 1 ms.
        thread_local i64 counter_ticks = 0;

        i64 read_counter_ticks()
        {
            return counter_ticks;
        }

        constexpr i64 ticks_per_millisecond = 1'000'000;
        constexpr i64 nanoseconds_per_millisecond = 1'000'000;

        i64 now_nanoseconds()
        {
            return std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        }

        // One sample that lasts the given counter ticks.
        void sample(performance_monitor& monitor, i64 ticks)
        {
            monitor.begin_sample(true);
            counter_ticks += ticks;
            monitor.end_sample();
            counter_ticks += 10;
        }

        struct figures
        {
            f32 per_second;
            f32 longest;
            f32 average;
        };

        void expect_figures(const performance_monitor& monitor, figures expected)
        {
            EXPECT_FLOAT_EQ(monitor.get_samples_per_second(), expected.per_second) << monitor.get_name();
            EXPECT_FLOAT_EQ(monitor.get_longest_sample_milliseconds(), expected.longest) << monitor.get_name();
            EXPECT_FLOAT_EQ(monitor.get_average_sample_milliseconds(), expected.average) << monitor.get_name();
        }

        class performance_monitor_test : public ::testing::Test
        {
          protected:
            performance_monitor_test()
            {
                sdk::set_performance_counter_source(&read_counter_ticks);
                counter_ticks = 5'000'000'000;
                performance_monitor::set_registered(registry, monitor, true);
            }
            ~performance_monitor_test() override
            {
                performance_monitor::set_registered(registry, monitor, false);
                sdk::set_performance_counter_source(nullptr);
            }

            performance_monitor_registry registry;
            performance_monitor monitor{"pump"};
        };
    } // namespace

    TEST_F(performance_monitor_test, a_period_publishes_rate_longest_and_average)
    {
        // 120 samples of 2 and 4 ms in turn in a period of 2.5 seconds: the period counts as two seconds.
        for (int i = 0; i < 60; ++i)
        {
            sample(monitor, 2 * ticks_per_millisecond);
            sample(monitor, 4 * ticks_per_millisecond);
        }
        expect_figures(monitor, {0.0f, 0.0f, 0.0f});
        performance_monitor::update_all(registry, now_nanoseconds() + 2500 * nanoseconds_per_millisecond);
        expect_figures(monitor, {60.0f, 4.0f, 3.0f});
    }

    TEST_F(performance_monitor_test, a_period_closes_only_after_more_than_two_whole_seconds)
    {
        sample(monitor, ticks_per_millisecond);
        const i64 start = now_nanoseconds() + 10'000 * nanoseconds_per_millisecond;
        performance_monitor::update_all(registry, start);
        expect_figures(monitor, {0.5f, 1.0f, 1.0f});

        sample(monitor, 3 * ticks_per_millisecond);
        sample(monitor, 3 * ticks_per_millisecond);
        // Exactly 2 s, and 2 s plus a part of a millisecond (dropped), are not more than 2 s.
        performance_monitor::update_all(registry, start + 2000 * nanoseconds_per_millisecond);
        performance_monitor::update_all(registry, start + 2001 * nanoseconds_per_millisecond - 1);
        expect_figures(monitor, {0.5f, 1.0f, 1.0f});
        performance_monitor::update_all(registry, start + 2001 * nanoseconds_per_millisecond);
        expect_figures(monitor, {1.0f, 3.0f, 3.0f});

        // A period without samples publishes zeros; the next period starts at the close.
        performance_monitor::update_all(registry, start + 4002 * nanoseconds_per_millisecond);
        expect_figures(monitor, {0.0f, 0.0f, 0.0f});
    }

    TEST_F(performance_monitor_test, a_counter_that_went_back_counts_the_sample_but_not_its_time)
    {
        sample(monitor, 6 * ticks_per_millisecond);
        sample(monitor, -4 * ticks_per_millisecond);
        performance_monitor::update_all(registry, now_nanoseconds() + 2500 * nanoseconds_per_millisecond);
        expect_figures(monitor, {1.0f, 6.0f, 3.0f});
    }

    TEST_F(performance_monitor_test, monitors_never_sampled_or_of_other_threads_are_left_alone)
    {
        performance_monitor idle("idle");
        performance_monitor::set_registered(registry, idle, true);
        std::thread([&] {
            counter_ticks = 0;
            sample(monitor, 2 * ticks_per_millisecond);
        }).join();

        // The main thread closes no period: "pump" belongs to the other thread, "idle" to none.
        performance_monitor::update_all(registry, now_nanoseconds() + 2500 * nanoseconds_per_millisecond);
        expect_figures(monitor, {0.0f, 0.0f, 0.0f});
        expect_figures(idle, {0.0f, 0.0f, 0.0f});

        // Nor does its own thread before the period is due.
        std::thread([&] { performance_monitor::update_all(registry, now_nanoseconds()); }).join();
        expect_figures(monitor, {0.0f, 0.0f, 0.0f});

        std::thread([&] {
            performance_monitor::update_all(registry, now_nanoseconds() + 2500 * nanoseconds_per_millisecond);
        }).join();
        expect_figures(monitor, {0.5f, 2.0f, 2.0f});
        expect_figures(idle, {0.0f, 0.0f, 0.0f});
        performance_monitor::set_registered(registry, idle, false);
    }

    TEST_F(performance_monitor_test, sampling_on_a_second_thread_asserts_and_moves_the_monitor_there)
    {
        handler_recorder recorder;
        sample(monitor, 1 * ticks_per_millisecond);
        std::thread([&] {
            counter_ticks = 0;
            sample(monitor, 5 * ticks_per_millisecond);
            // Without the thread check the monitor simply moves on.
            monitor.begin_sample(false);
            monitor.end_sample();
        }).join();
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("_thread_id.value() == std::this_thread::get_id()"));

        const i64 due = now_nanoseconds() + 2500 * nanoseconds_per_millisecond;
        performance_monitor::update_all(registry, due);
        expect_figures(monitor, {0.0f, 0.0f, 0.0f});
        std::thread([&] { performance_monitor::update_all(registry, due); }).join();
        expect_figures(monitor, {1.5f, 5.0f, 2.0f});
    }

    TEST_F(performance_monitor_test, sampling_twice_and_closing_while_sampling_are_programming_errors)
    {
        handler_recorder recorder;
        monitor.begin_sample(true);
        monitor.begin_sample(true);
        performance_monitor::update_all(registry, now_nanoseconds() + 2500 * nanoseconds_per_millisecond);
        monitor.end_sample();
        monitor.end_sample();
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("!_is_sampling", "!_is_sampling", "_is_sampling"));
    }

    TEST(performance_monitor, monitors_run_on_several_threads_each_closing_only_its_own)
    {
        sdk::set_performance_counter_source(&read_counter_ticks);
        constexpr int thread_count = 4;
        constexpr int monitors_per_thread = 2;
        performance_monitor_registry registry;
        std::vector<std::unique_ptr<performance_monitor>> monitors;
        for (int i = 0; i < thread_count * monitors_per_thread; ++i)
        {
            monitors.push_back(std::make_unique<performance_monitor>(fmt::format("monitor_{}", i)));
            performance_monitor::set_registered(registry, *monitors.back(), true);
        }

        // Thread t samples its monitor m (t * 2 + m) 20 * (t + 1) + m times, lasting 1 to 5 ms in turn,
        // and updates the registry after every sample (not yet due) while the others do the same.
        const i64 not_due = now_nanoseconds();
        const i64 due = not_due + 2500 * nanoseconds_per_millisecond;
        std::vector<std::thread> threads;
        for (int t = 0; t < thread_count; ++t)
        {
            threads.emplace_back([&, t] {
                counter_ticks = i64{1'000'000'000} * t;
                for (int m = 0; m < monitors_per_thread; ++m)
                {
                    performance_monitor& monitor = *monitors[static_cast<std::size_t>(t * monitors_per_thread + m)];
                    for (int i = 0; i < 20 * (t + 1) + m; ++i)
                    {
                        sample(monitor, (1 + i % 5) * ticks_per_millisecond);
                        performance_monitor::update_all(registry, not_due);
                    }
                }
                performance_monitor::update_all(registry, due);
            });
        }
        for (std::thread& thread : threads)
        {
            thread.join();
        }

        for (int t = 0; t < thread_count; ++t)
        {
            for (int m = 0; m < monitors_per_thread; ++m)
            {
                const int count = 20 * (t + 1) + m;
                i64 total = 0;
                for (int i = 0; i < count; ++i)
                {
                    total += 1 + i % 5;
                }
                const performance_monitor& monitor = *monitors[static_cast<std::size_t>(t * monitors_per_thread + m)];
                // Integer division of the total ticks by the count, as the monitor divides.
                const i64 average_ticks = total * ticks_per_millisecond / count;
                expect_figures(monitor, {static_cast<f32>(count) * 0.5f, 5.0f,
                                         static_cast<f32>(average_ticks) / static_cast<f32>(ticks_per_millisecond)});
            }
        }
        for (const auto& monitor : monitors)
        {
            performance_monitor::set_registered(registry, *monitor, false);
        }
        sdk::set_performance_counter_source(nullptr);
    }

    TEST(performance_monitor_registry, finds_monitors_by_exact_name_and_reports_misuse)
    {
        handler_recorder recorder;
        performance_monitor pump("pump");
        performance_monitor render("render_scene");
        {
            performance_monitor_registry registry;
            performance_monitor::set_registered(registry, pump, true);
            performance_monitor::set_registered(registry, render, true);
            EXPECT_EQ(registry.find_monitor("render_scene"), &render);
            EXPECT_EQ(registry.find_monitor("pump"), &pump);
            EXPECT_THAT(recorder.assert_texts(), IsEmpty());

            EXPECT_EQ(registry.find_monitor("Pump"), nullptr);
            performance_monitor::set_registered(registry, pump, true);
            performance_monitor::set_registered(registry, render, false);
            performance_monitor::set_registered(registry, render, false);
        } // destroyed with "pump" still registered
        EXPECT_THAT(recorder.assert_texts(),
                    ElementsAre("iter != _monitors.end()",
                                "std::find(std::begin(dst), std::end(dst), value) == std::end(dst)",
                                "iter != std::end(dst)", "_monitors.empty()"));

        recorder.clear();
        {
            performance_monitor sampling("sampling");
            sampling.begin_sample(true);
        }
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("!_is_sampling"));
    }
} // namespace velk
