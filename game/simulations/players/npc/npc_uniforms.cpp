#include "game/simulations/players/npc/npc_uniforms.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"

#include <fmt/format.h>

#include <limits>

namespace velk
{
    void serialize_npc_uniforms(serializer& s, npc_uniforms& uniforms)
    {
        serialize_with_default(s, "npc_level_minimum_fleet_supply_thresholds",
                               uniforms.npc_level_minimum_fleet_supply_thresholds, std::array<i32, 4>{});
        serialize_float_with_default(s, "break_alliance_duration", uniforms.break_alliance_duration, 0.f);
        if (s.is_reading() && !(uniforms.break_alliance_duration >= 0.f &&
                                uniforms.break_alliance_duration <= std::numeric_limits<f32>::max()))
        {
            s.get_reader().add_error("break_alliance_duration: must be finite and >= 0");
            uniforms.break_alliance_duration = 0.f;
        }
    }

    void serialize(serializer& s, npc_uniforms& uniforms)
    {
        serialize_npc_uniforms(s, uniforms);
    }

    void npc_uniforms::validate(validation_error_sink& errors) const
    {
        for (std::size_t index = 0; index < npc_level_minimum_fleet_supply_thresholds.size(); ++index)
        {
            check_non_negative(errors, fmt::format("npc_level_minimum_fleet_supply_thresholds[{}]", index),
                               static_cast<i64>(npc_level_minimum_fleet_supply_thresholds[index]));
        }
    }

    u32 npc_uniforms::make_checksum() const
    {
        return make_list_checksum(npc_level_minimum_fleet_supply_thresholds,
                                  [](i32 threshold) { return static_cast<u32>(threshold); }) +
               fletcher32_of(break_alliance_duration);
    }
} // namespace velk
