#pragma once

#include <string>
#include <vector>

namespace velk
{
    // Operations whose subsystem has not landed yet record their calls here,
    // so that their callers can be checked: one line per call.
    void record_stand_in_call(std::string call);

    // Hears every recorded call while it is installed (one at a time).
    class stand_in_call_recorder
    {
      public:
        stand_in_call_recorder();
        ~stand_in_call_recorder();
        stand_in_call_recorder(const stand_in_call_recorder&) = delete;
        stand_in_call_recorder& operator=(const stand_in_call_recorder&) = delete;

        std::vector<std::string> calls;
    };
} // namespace velk
