#pragma once

#include <cstdint>
#include <optional>

// Stand-in for the GUID services of COM and RPC: creating a random GUID and
// its text.

namespace velk::sdk
{
    // A Windows GUID: 16 bytes in the system's field order.
    struct guid_value
    {
        std::uint32_t data1 = 0;
        std::uint16_t data2 = 0;
        std::uint16_t data3 = 0;
        std::uint8_t data4[8] = {};
    };

    // Fills the value with a random (version 4) GUID from the system's
    // random source. Returns an HRESULT: 0 on success, a failure code when
    // the random source fails.
    std::uint32_t co_create_guid(guid_value* out_guid);

    // Makes co_create_guid answer with the given failure code (and leave its
    // output untouched) until it is cleared with an empty optional. For tests
    // of the callers' failure paths.
    void set_co_create_guid_failure(std::optional<std::uint32_t> failure);

    // The GUID's text, 36 lower-case characters with dashes in the system's
    // field order, in a buffer that rpc_string_free releases. Returns an RPC
    // status: 0 on success.
    std::int32_t uuid_to_string(const guid_value* uuid, char** out_text);

    // Releases a text from uuid_to_string and sets the pointer to null.
    std::int32_t rpc_string_free(char** text);
} // namespace velk::sdk
