#include "sdk/win32/debugger.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velk::sdk
{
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

    void debug_break()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        if (is_debugger_present())
        {
            std::raise(SIGTRAP);
            return;
        }
        std::abort();
    }
} // namespace velk::sdk
