#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    struct minutes_and_seconds
    {
        i32 minutes = 0;
        i32 seconds = 0;

        friend bool operator==(const minutes_and_seconds&, const minutes_and_seconds&) = default;
    };

    // Splits a duration into whole minutes and the whole seconds left over.
    minutes_and_seconds split_duration(f32 seconds);
} // namespace velk
