// Reads the values the crash hand-off looks up from profile (ini) text.

#include "sdk/win32/profile_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)velk::sdk::find_profile_value(text, "Settings", "TempPath");
    (void)velk::sdk::find_profile_value(text, "Settings", "AppdataBase");
    (void)velk::sdk::find_profile_value(text, "", "");
    return 0;
}
