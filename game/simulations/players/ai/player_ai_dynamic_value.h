#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/ai/player_ai_dynamic_value_type.h"

#include <optional>

namespace velk
{
    class json_schema_property;
    class serializer;

    // A number a computer player scales with something it counts.
    struct player_ai_dynamic_value
    {
        player_ai_dynamic_value_type type = player_ai_dynamic_value_type::constant;
        f32 value = 0.f;
        u64 per_count = 0;
        std::optional<f32> max_value;
    };

    // "type", "value", then for every type but constant "per_count" and the
    // optional "max_value".
    void serialize(serializer& s, player_ai_dynamic_value& value);
    // The type + F(value) + F(per_count) + F(max_value) + 1 when set.
    u32 make_checksum(const player_ai_dynamic_value& value);
    json_schema_property make_json_schema_player_ai_dynamic_value();
} // namespace velk
