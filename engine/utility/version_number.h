#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;

    // A three-part version number.
    struct version_number
    {
        i32 major = 0;
        i32 minor = 0;
        i32 patch = 0;

        friend bool operator==(const version_number&, const version_number&) = default;

        // Reads or writes "major", "minor" and "patch", in that order, as
        // signed 32-bit values.
        void serialize(serializer& s);
    };

    // The record form of version_number::serialize.
    void serialize(serializer& s, version_number& version);
} // namespace velk
