#include "game/simulations/checksums/periodic_simulation_checksum_params.h"

#include "engine/serialization/serialize.h"
#include "engine/settings/enum_setting.h"
#include "engine/settings/setting_repository.h"
#include "engine/settings/uint_setting.h"
#include "engine/utility/assert.h"

#include <fmt/format.h>

namespace velk
{
    bool periodic_simulation_checksum_params::is_checksum_tick(simulation_tick starting_tick,
                                                               simulation_tick current_tick) const
    {
        if (!is_enabled())
        {
            return false;
        }
        if (!VELK_CHECK(starting_tick.has_value() && current_tick.has_value()) ||
            !VELK_CHECK(current_tick >= starting_tick))
        {
            return false;
        }
        return (current_tick.value() - starting_tick.value()) % tick_interval == 0;
    }

    std::string periodic_simulation_checksum_params::to_string() const
    {
        return fmt::format("{{ quality:{} , tick_interval:{} }}", velk::to_string(quality), tick_interval);
    }

    periodic_simulation_checksum_params periodic_simulation_checksum_params::from_settings(
        const periodic_simulation_checksum_settings& settings)
    {
        return {settings.interval->current_value, settings.quality->current_value};
    }

    void periodic_simulation_checksum_params::register_settings(periodic_simulation_checksum_settings& settings,
                                                                std::string_view prefix)
    {
        settings.interval = make_shared_u32_setting(fmt::format("{}.interval", prefix), 1000);
        settings.quality = std::make_shared<enum_setting<simulation_checksum_quality>>(
            fmt::format("{}.quality", prefix), simulation_checksum_quality::minimal);
    }

    void periodic_simulation_checksum_params::add_settings(const periodic_simulation_checksum_settings& settings,
                                                           setting_repository& repository)
    {
        repository.add_setting(settings.interval);
        repository.add_setting(settings.quality);
    }

    void serialize(serializer& s, periodic_simulation_checksum_params& params)
    {
        serialize(s, "tick_interval", params.tick_interval);
        serialize_enum_by_value(s, "quality", params.quality);
    }
} // namespace velk
