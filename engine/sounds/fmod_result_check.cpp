#include "engine/sounds/fmod_result_check.h"

#include "engine/utility/assert.h"
#include "sdk/fmod/fmod.h"

namespace velk
{
    bool check_fmod_result(sdk::fmod::result result, std::string_view call_text)
    {
        if (result == sdk::fmod::result::ok)
        {
            return true;
        }
        VELK_ALERT("FAILED({}). FMOD error {} - {}", call_text, static_cast<i32>(result),
                   sdk::fmod::get_error_string(result));
        return false;
    }

    bool check_fmod_channel_result(sdk::fmod::result result, std::string_view call_text)
    {
        if (result == sdk::fmod::result::ok || result == sdk::fmod::result::err_channel_stolen ||
            result == sdk::fmod::result::err_invalid_handle)
        {
            return true;
        }
        VELK_ALERT("FAILED({}). FMOD channel control error {} - {}", call_text, static_cast<i32>(result),
                   sdk::fmod::get_error_string(result));
        return false;
    }
} // namespace velk
