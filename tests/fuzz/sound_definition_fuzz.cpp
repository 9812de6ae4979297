// Fuzz harness of the ".sound" definition reader: definitions come from data
// and from mods, so any bytes must give reader errors, never an assertion or
// a crash.

#include "engine/resources/resource_address.h"
#include "engine/resources/resource_id.h"
#include "engine/sounds/fmod_sound.h"
#include "engine/utility/assert.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace velk::sound_definition_fuzz
{
    // An assertion is a finding: it ends the run. Reports and log lines are
    // the reader's normal answer to bad data.
    bool install_fuzz_handlers()
    {
        get_assert_failed_handler() = [](const char*, u32, const char*, const char*) -> error_handler_result {
            std::abort();
        };
        get_alert_handler() = [](const char*, u32, const char*, const char*) { return error_handler_result::skip; };
        get_log_handler() = [](const char*, u32, std::string_view) {};
        return true;
    }
} // namespace velk::sound_definition_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool is_installed = velk::sound_definition_fuzz::install_fuzz_handlers();
    (void)is_installed;
    velk::fmod_sound sound(velk::resource_id("fuzz"), velk::resource_address());
    sound.read_definition(std::string(reinterpret_cast<const char*>(data), size), "fuzz.sound");
    // Whatever was read is a usable sound.
    const velk::sound_create_params params = sound.get_create_params();
    if (sound.is_positionable())
    {
        (void)sound.get_min_attenuation_distance();
    }
    (void)params;
    return 0;
}
