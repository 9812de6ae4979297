#pragma once

#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace velk::testing
{
    struct command_result
    {
        int exit_code = -1;
        std::string output;
    };

    // Runs a shell command of the test's own making and collects its
    // standard output.
    inline command_result run_command(const std::string& command)
    {
        command_result result;
        std::FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr)
        {
            return result;
        }
        char buffer[4096];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        {
            result.output.append(buffer, count);
        }
        const int status = ::pclose(pipe);
        result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }
} // namespace velk::testing
