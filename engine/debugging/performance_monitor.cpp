#include "engine/debugging/performance_monitor.h"

#include "engine/collections/collection_functions.h"
#include "engine/debugging/performance_monitor_registry.h"
#include "engine/utility/assert.h"
#include "engine/utility/get_monotonic_nanoseconds.h"
#include "sdk/win32/performance_counter.h"

namespace velk
{
    namespace
    {
        i64 read_performance_counter()
        {
            i64 count = 0;
            sdk::query_performance_counter(&count);
            return count;
        }

        f32 ticks_to_milliseconds(u64 ticks)
        {
            // The counter's frequency never changes while the process runs.
            static const f32 milliseconds_per_tick = [] {
                i64 frequency = 0;
                sdk::query_performance_frequency(&frequency);
                return 1000.0f / static_cast<f32>(frequency);
            }();
            return static_cast<f32>(ticks) * milliseconds_per_tick;
        }

        // Periods are taken as this long when the figures are worked out,
        // however long they actually were.
        constexpr f64 period_seconds = 2.0;
        constexpr f32 samples_per_second_per_sample = 0.5f;
    } // namespace

    performance_monitor::performance_monitor(std::string name)
        : _name(std::move(name)), _period_start_nanoseconds(get_monotonic_nanoseconds())
    {
    }

    performance_monitor::~performance_monitor()
    {
        VELK_ASSERT(!_is_sampling);
    }

    void performance_monitor::begin_sample(bool check_thread)
    {
        VELK_ASSERT(!_is_sampling);
        if (check_thread && _thread_id.has_value())
        {
            VELK_ASSERT(_thread_id.value() == std::this_thread::get_id());
        }
        _thread_id.set(std::this_thread::get_id());
        _is_sampling = true;
        _sample_start = read_performance_counter();
    }

    void performance_monitor::end_sample()
    {
        VELK_ASSERT(_is_sampling);
        _is_sampling = false;
        const i64 now = read_performance_counter();
        if (now >= _sample_start)
        {
            const auto duration = static_cast<u64>(now - _sample_start);
            _total_samples += duration;
            if (duration > _longest_sample)
            {
                _longest_sample = duration;
            }
        }
        ++_sample_count;
    }

    void performance_monitor::set_registered(performance_monitor_registry& registry, performance_monitor& monitor,
                                             bool registered)
    {
        if (registered)
        {
            add_unique(registry._monitors, &monitor);
        }
        else
        {
            remove_value(registry._monitors, &monitor);
        }
    }

    void performance_monitor::update_all(performance_monitor_registry& registry)
    {
        update_all(registry, get_monotonic_nanoseconds());
    }

    void performance_monitor::update_all(performance_monitor_registry& registry, i64 now_nanoseconds)
    {
        const std::thread::id this_thread = std::this_thread::get_id();
        for (performance_monitor* monitor : registry._monitors)
        {
            // Monitors never sampled have no thread and are skipped too.
            if (monitor->_thread_id.value() != this_thread)
            {
                continue;
            }
            const i64 elapsed_milliseconds = (now_nanoseconds - monitor->_period_start_nanoseconds) / 1'000'000;
            if (static_cast<f64>(elapsed_milliseconds) * 0.001 > period_seconds)
            {
                monitor->close_period(now_nanoseconds);
            }
        }
    }

    void performance_monitor::close_period(i64 now_nanoseconds)
    {
        VELK_ASSERT(!_is_sampling);
        const f32 average = _sample_count != 0 ? ticks_to_milliseconds(_total_samples / _sample_count) : 0.0f;
        _samples_per_second.store(static_cast<f32>(_sample_count) * samples_per_second_per_sample,
                                  std::memory_order_relaxed);
        _longest_sample_milliseconds.store(ticks_to_milliseconds(_longest_sample), std::memory_order_relaxed);
        _average_sample_milliseconds.store(average, std::memory_order_relaxed);
        _sample_count = 0;
        _longest_sample = 0;
        _total_samples = 0;
        _period_start_nanoseconds = now_nanoseconds;
    }
} // namespace velk
