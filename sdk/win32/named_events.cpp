#include "sdk/win32/named_events.h"

#include <atomic>
#include <cstring>
#include <ctime>
#include <mutex>

namespace velk::sdk
{
    namespace
    {
        constexpr std::size_t named_event_slot_count = 32;
        constexpr std::size_t named_event_name_capacity = 128;

        struct named_event_slot
        {
            // Written under the creation mutex while open_count is 0.
            char name[named_event_name_capacity] = {};
            bool is_manual_reset = false;
            std::atomic<std::uint32_t> open_count{0};
            std::atomic<bool> is_set{false};
        };

        named_event_slot named_event_slots[named_event_slot_count];
        std::mutex named_event_creation_mutex;

        named_event_slot* find_named_event_slot(event_handle event)
        {
            const auto index = static_cast<std::uintptr_t>(event);
            if (index == 0 || index > named_event_slot_count)
            {
                return nullptr;
            }
            named_event_slot* slot = &named_event_slots[index - 1];
            return slot->open_count.load() == 0 ? nullptr : slot;
        }

        std::int64_t get_named_event_clock_ms()
        {
            timespec now{};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
        }

        bool try_take_named_event(named_event_slot& slot)
        {
            if (slot.is_manual_reset)
            {
                return slot.is_set.load();
            }
            bool expected = true;
            return slot.is_set.compare_exchange_strong(expected, false);
        }
    } // namespace

    event_handle create_event(std::string_view name, bool is_manual_reset, bool is_initially_set)
    {
        if (name.empty() || name.size() >= named_event_name_capacity)
        {
            return event_handle::none;
        }
        std::lock_guard lock(named_event_creation_mutex);
        for (std::size_t i = 0; i < named_event_slot_count; ++i)
        {
            named_event_slot& slot = named_event_slots[i];
            if (slot.open_count.load() != 0 && std::string_view(slot.name) == name)
            {
                slot.open_count.fetch_add(1);
                return static_cast<event_handle>(i + 1);
            }
        }
        for (std::size_t i = 0; i < named_event_slot_count; ++i)
        {
            named_event_slot& slot = named_event_slots[i];
            if (slot.open_count.load() == 0)
            {
                std::memset(slot.name, 0, sizeof(slot.name));
                std::memcpy(slot.name, name.data(), name.size());
                slot.is_manual_reset = is_manual_reset;
                slot.is_set.store(is_initially_set);
                slot.open_count.store(1);
                return static_cast<event_handle>(i + 1);
            }
        }
        return event_handle::none;
    }

    void close_event(event_handle event)
    {
        std::lock_guard lock(named_event_creation_mutex);
        if (named_event_slot* slot = find_named_event_slot(event))
        {
            slot->open_count.fetch_sub(1);
        }
    }

    bool set_event(event_handle event)
    {
        named_event_slot* slot = find_named_event_slot(event);
        if (slot == nullptr)
        {
            return false;
        }
        slot->is_set.store(true);
        return true;
    }

    bool reset_event(event_handle event)
    {
        named_event_slot* slot = find_named_event_slot(event);
        if (slot == nullptr)
        {
            return false;
        }
        slot->is_set.store(false);
        return true;
    }

    wait_result wait_for_event(event_handle event, std::uint32_t timeout_milliseconds)
    {
        named_event_slot* slot = find_named_event_slot(event);
        if (slot == nullptr)
        {
            return wait_result::failed;
        }
        const std::int64_t start = get_named_event_clock_ms();
        for (;;)
        {
            if (try_take_named_event(*slot))
            {
                return wait_result::signaled;
            }
            // With no other handle open nobody can set the event any more.
            if (slot->open_count.load() <= 1)
            {
                return wait_result::timeout;
            }
            if (timeout_milliseconds != infinite_wait &&
                get_named_event_clock_ms() - start >= static_cast<std::int64_t>(timeout_milliseconds))
            {
                return wait_result::timeout;
            }
            const timespec pause{0, 1000000};
            ::nanosleep(&pause, nullptr);
        }
    }
} // namespace velk::sdk
