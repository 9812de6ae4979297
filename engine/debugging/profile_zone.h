#pragma once

#include "sdk/pix/pix.h"

namespace velk
{
    // A named profiler zone open for the lifetime of the object, on the
    // thread that made it. The name must outlive the zone (a literal).
    class profile_zone
    {
      public:
        explicit profile_zone(const char* name) { sdk::pix::begin_event(name); }
        ~profile_zone() { sdk::pix::end_event(); }

        profile_zone(const profile_zone&) = delete;
        profile_zone& operator=(const profile_zone&) = delete;
    };
} // namespace velk
