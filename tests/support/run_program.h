#pragma once

#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace velk::testing
{
    // Runs a program found on the search path with the arguments (no shell)
    // and answers its exit code, or -1 when it could not run to its end.
    inline int run_program(const std::vector<std::string>& arguments)
    {
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
        {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        const pid_t child = ::fork();
        if (child == 0)
        {
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child)
        {
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
} // namespace velk::testing
