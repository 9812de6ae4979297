#include "sdk/win32/clipboard.h"

#include <map>
#include <mutex>
#include <new>
#include <vector>

namespace velk::sdk
{
    struct global_memory_block
    {
        std::vector<std::byte> bytes;
        std::uint32_t lock_count = 0;
    };

    namespace
    {
        constexpr std::uint32_t error_success = 0;
        constexpr std::uint32_t error_access_denied = 5;
        constexpr std::uint32_t error_invalid_handle = 6;
        constexpr std::uint32_t error_not_enough_memory = 8;
        constexpr std::uint32_t error_clipboard_not_open = 1418;

        // Larger requests fail as the system would fail them, instead of
        // ending the process.
        constexpr std::size_t max_global_size = std::size_t{1} << 30;

        thread_local std::uint32_t last_error = error_success;

        struct clipboard_state
        {
            std::mutex mutex;
            bool is_open = false;
            window_handle owner = window_handle::none;
            std::map<clipboard_format, global_memory> data;

            ~clipboard_state()
            {
                for (const auto& entry : data)
                {
                    delete entry.second;
                }
            }
        };

        clipboard_state& get_clipboard()
        {
            static clipboard_state clipboard;
            return clipboard;
        }

        bool fail(std::uint32_t error)
        {
            last_error = error;
            return false;
        }
    } // namespace

    global_memory global_alloc(std::size_t size)
    {
        if (size > max_global_size)
        {
            last_error = error_not_enough_memory;
            return nullptr;
        }
        auto* memory = new (std::nothrow) global_memory_block;
        if (memory == nullptr)
        {
            last_error = error_not_enough_memory;
            return nullptr;
        }
        memory->bytes.resize(size);
        last_error = error_success;
        return memory;
    }

    void* global_lock(global_memory memory)
    {
        if (memory == nullptr)
        {
            last_error = error_invalid_handle;
            return nullptr;
        }
        ++memory->lock_count;
        last_error = error_success;
        return memory->bytes.data();
    }

    bool global_unlock(global_memory memory)
    {
        if (memory == nullptr || memory->lock_count == 0)
        {
            return fail(memory == nullptr ? error_invalid_handle : error_success);
        }
        --memory->lock_count;
        last_error = error_success;
        return memory->lock_count > 0;
    }

    std::size_t global_size(global_memory memory)
    {
        return memory != nullptr ? memory->bytes.size() : 0;
    }

    void global_free(global_memory memory)
    {
        delete memory;
    }

    bool open_clipboard(window_handle owner)
    {
        clipboard_state& clipboard = get_clipboard();
        std::lock_guard lock(clipboard.mutex);
        if (clipboard.is_open)
        {
            return fail(error_access_denied);
        }
        clipboard.is_open = true;
        clipboard.owner = owner;
        last_error = error_success;
        return true;
    }

    bool close_clipboard()
    {
        clipboard_state& clipboard = get_clipboard();
        std::lock_guard lock(clipboard.mutex);
        if (!clipboard.is_open)
        {
            return fail(error_clipboard_not_open);
        }
        clipboard.is_open = false;
        clipboard.owner = window_handle::none;
        last_error = error_success;
        return true;
    }

    bool empty_clipboard()
    {
        clipboard_state& clipboard = get_clipboard();
        std::lock_guard lock(clipboard.mutex);
        if (!clipboard.is_open)
        {
            return fail(error_clipboard_not_open);
        }
        for (const auto& entry : clipboard.data)
        {
            delete entry.second;
        }
        clipboard.data.clear();
        last_error = error_success;
        return true;
    }

    global_memory set_clipboard_data(clipboard_format format, global_memory memory)
    {
        clipboard_state& clipboard = get_clipboard();
        std::lock_guard lock(clipboard.mutex);
        if (!clipboard.is_open)
        {
            fail(error_clipboard_not_open);
            return nullptr;
        }
        if (memory == nullptr)
        {
            fail(error_invalid_handle);
            return nullptr;
        }
        global_memory& slot = clipboard.data[format];
        if (slot != memory)
        {
            delete slot;
            slot = memory;
        }
        last_error = error_success;
        return memory;
    }

    global_memory get_clipboard_data(clipboard_format format)
    {
        clipboard_state& clipboard = get_clipboard();
        std::lock_guard lock(clipboard.mutex);
        if (!clipboard.is_open)
        {
            fail(error_clipboard_not_open);
            return nullptr;
        }
        const auto found = clipboard.data.find(format);
        last_error = error_success;
        return found != clipboard.data.end() ? found->second : nullptr;
    }

    std::uint32_t get_last_error()
    {
        return last_error;
    }
} // namespace velk::sdk
