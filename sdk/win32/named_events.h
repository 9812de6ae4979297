#pragma once

#include <cstdint>
#include <string_view>

// Stand-in for the named events of Win32, with which the program and an
// outside program signal each other. Here the events live inside the process:
// opening a name that is open already gives another handle to the same event.
// Outside programs do not run here, so an event with a single open handle can
// be set by no one else: a wait on it returns at once instead of waiting out
// its time-out. Setting and waiting are safe in a signal handler.

namespace velk::sdk
{
    // None is 0.
    enum class event_handle : std::uintptr_t
    {
        none = 0,
    };

    enum class wait_result : std::uint32_t
    {
        signaled = 0,
        timeout = 0x102,
        failed = 0xFFFFFFFF,
    };

    inline constexpr std::uint32_t infinite_wait = 0xFFFFFFFF;

    // Creates the event, or opens it when one of that name exists (the manual
    // reset and initial state then stay as they were). None when every slot
    // of the stand-in is taken or the name is empty or too long.
    event_handle create_event(std::string_view name, bool is_manual_reset, bool is_initially_set);
    void close_event(event_handle event);

    bool set_event(event_handle event);
    bool reset_event(event_handle event);

    // Waits until the event is set or the time is up. An auto-reset event is
    // unset again by the wait that saw it set.
    wait_result wait_for_event(event_handle event, std::uint32_t timeout_milliseconds);
} // namespace velk::sdk
