#include "sdk/file_watching/folder_change_notifier.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

namespace velk::sdk
{
    namespace
    {
        constexpr std::uint32_t watched_events = IN_CLOSE_WRITE | IN_MOVED_TO;
    }

    folder_change_notifier::folder_change_notifier()
        : _notify_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), _wake_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {
    }

    folder_change_notifier::~folder_change_notifier()
    {
        if (_notify_fd >= 0)
        {
            ::close(_notify_fd);
        }
        if (_wake_fd >= 0)
        {
            ::close(_wake_fd);
        }
    }

    int folder_change_notifier::add_folder(const std::filesystem::path& folder, std::error_code& error)
    {
        error.clear();
        if (!is_valid())
        {
            error = std::make_error_code(std::errc::bad_file_descriptor);
            return -1;
        }
        const int watch_id = ::inotify_add_watch(_notify_fd, folder.c_str(), watched_events | IN_ONLYDIR);
        if (watch_id < 0)
        {
            error = std::error_code(errno, std::generic_category());
        }
        return watch_id;
    }

    void folder_change_notifier::remove_folder(int watch_id)
    {
        if (is_valid())
        {
            ::inotify_rm_watch(_notify_fd, watch_id);
        }
    }

    void folder_change_notifier::wait()
    {
        if (!is_valid())
        {
            return;
        }
        pollfd fds[2] = {{_notify_fd, POLLIN, 0}, {_wake_fd, POLLIN, 0}};
        while (::poll(fds, 2, -1) < 0 && errno == EINTR)
        {
        }
        std::uint64_t count = 0;
        if ((fds[1].revents & POLLIN) != 0)
        {
            [[maybe_unused]] const ssize_t result = ::read(_wake_fd, &count, sizeof(count));
        }
    }

    void folder_change_notifier::wake()
    {
        if (_wake_fd >= 0)
        {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t result = ::write(_wake_fd, &one, sizeof(one));
        }
    }

    void folder_change_notifier::read_changes(
        const std::function<void(int watch_id, const std::filesystem::path& file_name)>& on_change)
    {
        if (!is_valid())
        {
            return;
        }
        // Large enough for many events at once; one event never exceeds
        // its header plus a file name of NAME_MAX bytes and the terminator.
        alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
        for (;;)
        {
            const ssize_t size = ::read(_notify_fd, buffer, sizeof(buffer));
            if (size <= 0)
            {
                return;
            }
            ssize_t offset = 0;
            while (offset + static_cast<ssize_t>(sizeof(inotify_event)) <= size)
            {
                inotify_event event;
                std::memcpy(&event, buffer + offset, sizeof(event));
                const char* name = buffer + offset + sizeof(inotify_event);
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
                if ((event.mask & watched_events) != 0 && (event.mask & IN_ISDIR) == 0 && event.len > 0 &&
                    offset <= size)
                {
                    on_change(event.wd, std::filesystem::path(name));
                }
            }
        }
    }
} // namespace velk::sdk
