#include "sdk/win32/process.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <mutex>
#include <system_error>

namespace velk::sdk
{
    namespace
    {
        struct process_start_state
        {
            std::mutex mutex;
            std::vector<process_start_request> requests;
            bool is_start_successful = true;
        };

        process_start_state& get_process_start_state()
        {
            static process_start_state state;
            return state;
        }
    } // namespace

    std::uint32_t get_current_process_id()
    {
        return static_cast<std::uint32_t>(::getpid());
    }

    std::uint32_t get_current_thread_id()
    {
        return static_cast<std::uint32_t>(::syscall(SYS_gettid));
    }

    std::filesystem::path get_module_file_name()
    {
        std::error_code error;
        std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::filesystem::path() : path;
    }

    bool create_process(const std::filesystem::path& program, const std::vector<std::string>& arguments, bool is_hidden)
    {
        if (!program.is_absolute())
        {
            return false;
        }
        process_start_state& state = get_process_start_state();
        std::lock_guard lock(state.mutex);
        state.requests.push_back({program, arguments, is_hidden});
        return state.is_start_successful;
    }

    std::vector<process_start_request> get_process_start_requests()
    {
        process_start_state& state = get_process_start_state();
        std::lock_guard lock(state.mutex);
        return state.requests;
    }

    void clear_process_start_requests()
    {
        process_start_state& state = get_process_start_state();
        std::lock_guard lock(state.mutex);
        state.requests.clear();
    }

    void set_process_start_result(bool is_started)
    {
        process_start_state& state = get_process_start_state();
        std::lock_guard lock(state.mutex);
        state.is_start_successful = is_started;
    }
} // namespace velk::sdk
