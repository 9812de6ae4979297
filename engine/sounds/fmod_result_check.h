#pragma once

#include <cstdint>
#include <string_view>

namespace velk
{
    namespace sdk::fmod
    {
        enum class result : std::int32_t;
    } // namespace sdk::fmod

    // Reports a failed FMOD system, sound or sound-group call through the
    // alert handler ("FAILED(call). FMOD error ..."); true when it succeeded.
    bool check_fmod_result(sdk::fmod::result result, std::string_view call_text);

    // The same for a call on a channel: a channel that ended (invalid handle)
    // or was taken over (stolen) is normal and counts as success.
    bool check_fmod_channel_result(sdk::fmod::result result, std::string_view call_text);
} // namespace velk
