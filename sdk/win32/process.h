#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Stand-in for the process services of Win32 the application calls: the ids
// of the process and of the calling thread, the path of the program's own
// executable, and starting another program.

namespace velk::sdk
{
    std::uint32_t get_current_process_id();
    // The system's id of the calling thread. Safe to call in a signal handler.
    std::uint32_t get_current_thread_id();

    // The full path of the executable of this process; empty when it cannot
    // be found.
    std::filesystem::path get_module_file_name();

    // One request to start a program: its full path, its arguments (without
    // the program itself) and whether its window stays hidden.
    struct process_start_request
    {
        std::filesystem::path program;
        std::vector<std::string> arguments;
        bool is_hidden = false;
    };

    // Starts the program directly, never through a shell, so that no argument
    // is read as a command. Headless: the only program the application starts
    // is an outside program that is not on this machine, so nothing runs; the
    // request is recorded and answered as started (or as a test set it). A
    // program path that is not absolute is refused.
    bool create_process(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                        bool is_hidden);

    // What create_process was asked since the last clear, in order.
    std::vector<process_start_request> get_process_start_requests();
    void clear_process_start_requests();
    // Whether the next starts succeed (true until a test says otherwise).
    void set_process_start_result(bool is_started);
} // namespace velk::sdk
