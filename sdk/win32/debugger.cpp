#include "sdk/win32/debugger.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velk::sdk
{
    namespace
    {
        // -1: ask the system; 0 or 1: the answer a test set.
        std::atomic<int> debugger_present_override{-1};

        bool is_tracer_attached()
        {
            FILE* status = std::fopen("/proc/self/status", "r");
            if (status == nullptr)
            {
                return false;
            }
            char line[256];
            bool traced = false;
            while (std::fgets(line, sizeof(line), status) != nullptr)
            {
                if (std::strncmp(line, "TracerPid:", 10) == 0)
                {
                    traced = std::atoi(line + 10) != 0;
                    break;
                }
            }
            std::fclose(status);
            return traced;
        }
    } // namespace

    void output_debug_string(const char* text)
    {
        if (text == nullptr)
        {
            return;
        }
        std::fputs(text, stderr);
        std::fflush(stderr);
    }

    bool is_debugger_present()
    {
        if (const int value = debugger_present_override.load(); value >= 0)
        {
            return value != 0;
        }
        return is_tracer_attached();
    }

    void set_debugger_present_override(std::optional<bool> is_present)
    {
        debugger_present_override.store(is_present.has_value() ? static_cast<int>(*is_present) : -1);
    }

    void debug_break()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        // The trap is raised only with a real tracer, whatever a test made
        // is_debugger_present answer: without one it would end the process.
        if (is_tracer_attached())
        {
            std::raise(SIGTRAP);
            return;
        }
        std::abort();
    }
} // namespace velk::sdk
