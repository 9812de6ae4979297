#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // A three-part version number.
    struct version_number
    {
        i32 major = 0;
        i32 minor = 0;
        i32 patch = 0;

        friend bool operator==(const version_number&, const version_number&) = default;
    };
} // namespace velk
