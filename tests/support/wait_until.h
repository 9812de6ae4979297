#pragma once

#include <chrono>
#include <thread>

namespace velk::testing
{
    // Polls the condition until it holds or the time is up; answers whether
    // it held. For events that arrive from another thread or the system.
    template <typename Condition>
    bool wait_until(Condition condition, std::chrono::milliseconds time_limit = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + time_limit;
        while (!condition())
        {
            if (std::chrono::steady_clock::now() >= deadline)
            {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
} // namespace velk::testing
