#pragma once

#include <string>

namespace velk
{
    // The current thread's call stack, one line per frame, "file(line) : function\n",
    // from the caller of the assertion handler up to (not including) the
    // program's entry function or the thread's start routine.
    std::string get_stack_trace_text();
} // namespace velk
