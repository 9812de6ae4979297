#include "sdk/win32/system_message.h"

#include <array>
#include <utility>

namespace velk::sdk
{
    namespace
    {
        struct message_entry
        {
            std::uint32_t code;
            const char* text;
        };

        constexpr std::array<message_entry, 22> messages{{
            {0x00000000u, "The operation completed successfully."},
            {0x00000001u, "Incorrect function."},
            {0x00000002u, "The system cannot find the file specified."},
            {0x00000003u, "The system cannot find the path specified."},
            {0x00000004u, "The system cannot open the file."},
            {0x00000005u, "Access is denied."},
            {0x00000006u, "The handle is invalid."},
            {0x00000008u, "Not enough memory resources are available to process this command."},
            {0x0000000Eu, "Not enough memory resources are available to complete this operation."},
            {0x0000001Fu, "A device attached to the system is not functioning."},
            {0x00000020u, "The process cannot access the file because it is being used by another process."},
            {0x00000057u, "The parameter is incorrect."},
            {0x00000070u, "There is not enough space on the disk."},
            {0x0000007Au, "The data area passed to a system call is too small."},
            {0x000000B7u, "Cannot create a file when that file already exists."},
            {0x000005B4u, "This operation returned because the timeout period expired."},
            {0x80004001u, "Not implemented"},
            {0x80004002u, "No such interface supported"},
            {0x80004003u, "Invalid pointer"},
            {0x80004004u, "Operation aborted"},
            {0x80004005u, "Unspecified error"},
            {0x8000FFFFu, "Catastrophic failure"},
        }};

        const char* find(std::uint32_t code)
        {
            for (const message_entry& entry : messages)
            {
                if (entry.code == code)
                {
                    return entry.text;
                }
            }
            return nullptr;
        }
    } // namespace

    std::optional<std::string> format_system_message(std::uint32_t code)
    {
        if (const char* text = find(code))
        {
            return std::string(text);
        }
        constexpr std::uint32_t facility_win32_mask = 0xFFFF0000u;
        constexpr std::uint32_t facility_win32_failure = 0x80070000u;
        if ((code & facility_win32_mask) == facility_win32_failure)
        {
            if (const char* text = find(code & 0xFFFFu))
            {
                return std::string(text);
            }
        }
        return std::nullopt;
    }
} // namespace velk::sdk
