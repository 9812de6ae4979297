#pragma once

#include "engine/platforms/win32/report_hresult_failure.h"
#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <string>

namespace velk
{
    // The system's message for a Windows error code or HRESULT:
    // "{text} error_code=0x{code:x}", or "??? (0x{code:x})" when there is none.
    std::string format_hresult_message(u32 code);

    // True when an HRESULT denotes a failure.
    constexpr bool is_failed_hresult(u32 hr)
    {
        return static_cast<i32>(hr) < 0;
    }
} // namespace velk

// Calls a platform function that returns an HRESULT and raises an alert with
// the call's text, the code and the system's message when it fails. Yields
// the HRESULT.
#define VELK_CHECK_HRESULT(call)                                                                                       \
    [&]() -> ::velk::u32 {                                                                                             \
        const ::velk::u32 velk_hr = static_cast<::velk::u32>(call);                                                    \
        if (::velk::is_failed_hresult(velk_hr) &&                                                                      \
            ::velk::report_hresult_failure(VELK_SOURCE_PATH, static_cast<::velk::u32>(__LINE__), #call, velk_hr,       \
                                           ::velk::format_hresult_message(velk_hr).c_str()))                           \
        {                                                                                                              \
            ::velk::break_into_debugger();                                                                             \
        }                                                                                                              \
        return velk_hr;                                                                                                \
    }()
