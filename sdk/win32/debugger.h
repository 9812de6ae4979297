#pragma once

#include <optional>

// Stand-in for the debugger services of Win32: the debugger output channel,
// the "is a debugger attached" query and the breakpoint trap.

namespace velk::sdk
{
    // Writes the text to the debugger output. Here that channel is standard error.
    void output_debug_string(const char* text);

    // True when a tracer (a debugger) is attached to this process, or what a
    // test set below.
    bool is_debugger_present();

    // Makes is_debugger_present answer the given value instead of asking the
    // system; none asks the system again. For tests of the debugger-dependent paths.
    void set_debugger_present_override(std::optional<bool> is_present);

    // A request to break: traps into the debugger when one is attached, and
    // otherwise ends the process, as a failed assert() would, after the report
    // has been written.
    void debug_break();
} // namespace velk::sdk
