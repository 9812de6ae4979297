#include "sdk/win32/guid.h"

#include <fmt/format.h>

#include <sys/random.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>

namespace velk::sdk
{
    namespace
    {
        constexpr std::uint32_t e_fail = 0x80004005u;
        constexpr std::int32_t rpc_s_out_of_memory = 14;

        std::atomic<bool> has_forced_failure{false};
        std::atomic<std::uint32_t> forced_failure{0};

        bool fill_random(void* buffer, std::size_t size)
        {
            auto* bytes = static_cast<unsigned char*>(buffer);
            while (size > 0)
            {
                const ssize_t got = getrandom(bytes, size, 0);
                if (got < 0)
                {
                    if (errno == EINTR)
                    {
                        continue;
                    }
                    return false;
                }
                bytes += got;
                size -= static_cast<std::size_t>(got);
            }
            return true;
        }
    } // namespace

    std::uint32_t co_create_guid(guid_value* out_guid)
    {
        if (has_forced_failure.load())
        {
            return forced_failure.load();
        }
        guid_value value;
        if (!fill_random(&value, sizeof(value)))
        {
            return e_fail;
        }
        // Version 4 (random) and the standard variant, as the system makes them.
        value.data3 = static_cast<std::uint16_t>((value.data3 & 0x0fffu) | 0x4000u);
        value.data4[0] = static_cast<std::uint8_t>((value.data4[0] & 0x3fu) | 0x80u);
        *out_guid = value;
        return 0;
    }

    void set_co_create_guid_failure(std::optional<std::uint32_t> failure)
    {
        forced_failure.store(failure.value_or(0));
        has_forced_failure.store(failure.has_value());
    }

    std::int32_t uuid_to_string(const guid_value* uuid, char** out_text)
    {
        const std::string text =
            fmt::format("{:08x}-{:04x}-{:04x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}", uuid->data1,
                        uuid->data2, uuid->data3, uuid->data4[0], uuid->data4[1], uuid->data4[2], uuid->data4[3],
                        uuid->data4[4], uuid->data4[5], uuid->data4[6], uuid->data4[7]);
        char* buffer = new (std::nothrow) char[text.size() + 1];
        if (buffer == nullptr)
        {
            *out_text = nullptr;
            return rpc_s_out_of_memory;
        }
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        *out_text = buffer;
        return 0;
    }

    std::int32_t rpc_string_free(char** text)
    {
        delete[] * text;
        *text = nullptr;
        return 0;
    }
} // namespace velk::sdk
