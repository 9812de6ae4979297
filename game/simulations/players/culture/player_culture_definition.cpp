#include "game/simulations/players/culture/player_culture_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"

namespace velk
{
    void serialize(serializer& s, player_culture_rate_definition& definition)
    {
        serialize(s, "prerequisites", definition.prerequisites);
        serialize(s, "value", definition.value);
    }

    void serialize(serializer& s, player_planet_track_level_culture_provider& provider)
    {
        serialize_enum_by_name(s, "track_type", provider.track_type);
        serialize(s, "minimum_level", provider.minimum_level);
        serialize(s, "prerequisites", provider.prerequisites);
        serialize_float_with_default(s, "rate", provider.rate, 0.f);
        serialize_float_with_default(s, "resistance_rate", provider.resistance_rate, 0.f);
    }

    u32 make_checksum(const player_planet_track_level_culture_provider& provider)
    {
        return static_cast<u32>(provider.track_type) + static_cast<u32>(provider.minimum_level) +
               make_checksum(provider.prerequisites) + fletcher32_of(provider.rate) +
               fletcher32_of(provider.resistance_rate);
    }

    void serialize(serializer& s, player_culture_planet_modifier& modifier)
    {
        serialize(s, "modifier_type", modifier.modifier_type);
        serialize(s, "value_behavior", modifier.value_behavior);
        serialize_optional_vector(s, "values", modifier.values);
    }

    u32 make_checksum(const player_culture_planet_modifier& modifier)
    {
        return static_cast<u32>(modifier.modifier_type) + static_cast<u32>(modifier.value_behavior) +
               make_list_checksum(modifier.values, [](const player_culture_rate_definition& value) {
                   return fletcher32_of(value.value) + make_checksum(value.prerequisites);
               });
    }

    void serialize(serializer& s, player_culture_definition& definition)
    {
        serialize_optional_vector(s, "decay_rates", definition.decay_rates);
        serialize_optional_vector(s, "propagation_rates", definition.propagation_rates);
        serialize_optional_vector(s, "friendly_planet_modifiers", definition.friendly_planet_modifiers);
        serialize_optional_vector(s, "enemy_planet_modifiers", definition.enemy_planet_modifiers);
        serialize_optional_vector(s, "planet_track_level_culture_providers",
                                  definition.planet_track_level_culture_providers);
    }

    u32 make_checksum_player_culture_definition(const player_culture_definition& definition)
    {
        const auto rate_checksum = [](const player_culture_rate_definition& rate) {
            return make_checksum(rate.prerequisites) + fletcher32_of(rate.value);
        };
        const auto modifier_checksum = [](const player_culture_planet_modifier& modifier) {
            return make_checksum(modifier);
        };
        return make_list_checksum(definition.decay_rates, rate_checksum) +
               make_list_checksum(definition.propagation_rates, rate_checksum) +
               make_list_checksum(definition.friendly_planet_modifiers, modifier_checksum) +
               make_list_checksum(definition.enemy_planet_modifiers, modifier_checksum) +
               make_list_checksum(
                   definition.planet_track_level_culture_providers,
                   [](const player_planet_track_level_culture_provider& provider) { return make_checksum(provider); });
    }

    void validate_player_culture_definition(const player_culture_definition& definition, validation_error_sink& errors)
    {
        for (const player_planet_track_level_culture_provider& provider :
             definition.planet_track_level_culture_providers)
        {
            check_non_negative(errors, "rate", provider.rate);
            check_non_negative(errors, "resistance_rate", provider.resistance_rate);
            if (!(provider.rate > 0.f) && !(provider.resistance_rate > 0.f))
            {
                errors.add_error("at least one of 'rate' or 'resistance_rate' must be > 0");
            }
        }
        for (const auto* list : {&definition.friendly_planet_modifiers, &definition.enemy_planet_modifiers})
        {
            for (const player_culture_planet_modifier& modifier : *list)
            {
                check_greater_than_zero(errors, "values.size", static_cast<i64>(modifier.values.size()));
            }
        }
    }
} // namespace velk
