#include "game/simulations/players/culture/player_culture_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, player_culture_rate_definition& definition)
    {
        serialize(s, "prerequisites", definition.prerequisites);
        serialize(s, "value", definition.value);
    }

    void serialize(serializer& s, player_culture_definition& definition)
    {
        serialize_optional_vector(s, "decay_rates", definition.decay_rates);
        serialize_optional_vector(s, "propagation_rates", definition.propagation_rates);
    }

    u32 make_checksum_player_culture_definition(const player_culture_definition& definition)
    {
        const auto rate_checksum = [](const player_culture_rate_definition& rate) {
            return make_checksum(rate.prerequisites) + fletcher32_of(rate.value);
        };
        return make_list_checksum(definition.decay_rates, rate_checksum) +
               make_list_checksum(definition.propagation_rates, rate_checksum);
    }
} // namespace velk
