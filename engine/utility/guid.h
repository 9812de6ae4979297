#pragma once

#include "sdk/win32/guid.h"

#include <string>

namespace velk
{
    // A globally unique id.
    struct guid
    {
        sdk::guid_value value;

        // A new random GUID. When the system fails, an alert reports it and
        // the value stays zero.
        static guid create();

        // 32 lower-case hexadecimal digits in the system's field order, without
        // dashes; empty when the system gives no text.
        std::string to_string() const;
    };
} // namespace velk
