#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // The program's version and build number, shown in the log and the error
    // dialog and handed to the crash reporter.
    inline constexpr u32 app_version_major = 28;
    inline constexpr u32 app_version_minor = 3;
    inline constexpr u32 app_version_patch = 0;
    inline constexpr u32 app_build_number = 180;
} // namespace velk
