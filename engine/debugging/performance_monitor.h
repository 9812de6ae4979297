#pragma once

#include "engine/utility/integer_types.h"

#include <atomic>
#include <string>
#include <thread>

namespace velk
{
    class performance_monitor_registry;

    // Times one recurring stretch of work (a frame, a render, a simulation
    // phase) with the performance counter and, every two seconds, publishes
    // how often it ran per second and its average and longest duration in
    // milliseconds.
    //
    // A monitor belongs to the thread that samples it: only that thread
    // samples it and closes its periods (update_all). The published figures
    // may be read from any thread.
    class performance_monitor
    {
      public:
        explicit performance_monitor(std::string name);
        ~performance_monitor();

        performance_monitor(const performance_monitor&) = delete;
        performance_monitor& operator=(const performance_monitor&) = delete;

        const std::string& get_name() const { return _name; }

        // With check_thread, sampling on another thread than the last one is
        // a programming error; the monitor then belongs to the new thread.
        void begin_sample(bool check_thread);
        void end_sample();

        // The figures of the last closed period; zero until one closed.
        f32 get_samples_per_second() const { return _samples_per_second.load(std::memory_order_relaxed); }
        f32 get_longest_sample_milliseconds() const
        {
            return _longest_sample_milliseconds.load(std::memory_order_relaxed);
        }
        f32 get_average_sample_milliseconds() const
        {
            return _average_sample_milliseconds.load(std::memory_order_relaxed);
        }

        // Adds the monitor to the registry or removes it; adding a listed
        // monitor or removing an unlisted one is a programming error. Only
        // while no other thread updates the registry's monitors.
        static void set_registered(performance_monitor_registry& registry, performance_monitor& monitor,
                                   bool registered);

        // Closes the period of every registered monitor of the calling thread
        // that is more than two seconds old. Called once per frame by every
        // thread that samples monitors.
        static void update_all(performance_monitor_registry& registry);

        // The same at the given time of the monotonic clock (nanoseconds, as
        // std::chrono::steady_clock counts them), for callers that have read
        // the clock already.
        static void update_all(performance_monitor_registry& registry, i64 now_nanoseconds);

      private:
        // The thread that sampled the monitor last, or none before the first
        // sample. Other threads' update_all read it while the owner may set it,
        // so it is held atomically.
        class sampling_thread
        {
          public:
            bool has_value() const { return value() != std::thread::id(); }
            std::thread::id value() const { return _id.load(std::memory_order_relaxed); }
            void set(std::thread::id id) { _id.store(id, std::memory_order_relaxed); }

          private:
            std::atomic<std::thread::id> _id{};
        };

        void close_period(i64 now_nanoseconds);

        std::string _name;
        sampling_thread _thread_id;
        bool _is_sampling = false;
        // Performance-counter ticks.
        i64 _sample_start = 0;
        // The running period.
        u64 _sample_count = 0;
        u64 _longest_sample = 0;
        u64 _total_samples = 0;
        i64 _period_start_nanoseconds = 0;
        // Published at the close of each period.
        std::atomic<f32> _samples_per_second{0.0f};
        std::atomic<f32> _longest_sample_milliseconds{0.0f};
        std::atomic<f32> _average_sample_milliseconds{0.0f};
    };
} // namespace velk
