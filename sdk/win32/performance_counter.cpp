#include "sdk/win32/performance_counter.h"

#include <atomic>
#include <time.h>

namespace velk::sdk
{
    namespace
    {
        std::atomic<std::int64_t (*)()> counter_source{nullptr};
    } // namespace

    bool query_performance_counter(std::int64_t* out_count)
    {
        if (std::int64_t(*source)() = counter_source.load())
        {
            *out_count = source();
            return true;
        }
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        *out_count = static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
        return true;
    }

    bool query_performance_frequency(std::int64_t* out_frequency)
    {
        *out_frequency = 1'000'000'000;
        return true;
    }

    void set_performance_counter_source(std::int64_t (*source)())
    {
        counter_source.store(source);
    }
} // namespace velk::sdk
