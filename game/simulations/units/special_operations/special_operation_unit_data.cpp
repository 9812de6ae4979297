#include "game/simulations/units/special_operations/special_operation_unit_data.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, special_operation_unit_data& data)
    {
        if (s.is_reading())
        {
            // State data comes from other players and saved games: the
            // index must name one of this game's kinds.
            reader& r = s.get_reader();
            const u64 error_count = r.get_error_count();
            u64 index = data._kind_index.raw_value();
            serialize_size(s, "kind_index", index);
            const simulation_serializer_params* params = simulation_serializer_params::get(s);
            const u64 kind_count =
                params != nullptr && params->simulation != nullptr
                    ? params->simulation->get_uniforms().special_operation_unit.special_operation_unit_kinds.size()
                    : 0;
            if (r.get_error_count() != error_count)
            {
                // The reader has reported the missing or malformed key.
            }
            else if (index < kind_count)
            {
                data._kind_index = named_integral<u64>(index);
            }
            else
            {
                r.add_error(fmt::format("kind_index out of range. kind_index={} kind_count={}", index, kind_count));
            }
        }
        else
        {
            u64 index = data._kind_index.raw_value();
            serialize_size(s, "kind_index", index);
        }
        serialize_entity_ptr(s, "npc_player", data._npc_player);
        serialize(s, "is_special_operation_over", data.is_special_operation_over);
        serialize_with_default(s, "idle_start_tick", data.idle_start_tick, simulation_tick{});
    }
} // namespace velk
