#include "game/simulations/players/territory/player_territory_definitions.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_object.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/serialize_player_plain.h"
#include "game/simulations/research/research_subject_definition.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, player_home_planet_level_definition& definition)
    {
        serialize(s, "prerequisites", definition.prerequisites);
        serialize_object(s, "income_rates", definition.income_rates);
        serialize_player_plain_records_by_name<planet_modifier_type>(s, "modifier_values", definition.modifier_values);
    }

    u32 make_checksum_player_home_planet_level_definition(const player_home_planet_level_definition& definition)
    {
        return make_checksum(definition.prerequisites) + make_checksum_asset_values(definition.income_rates) +
               make_list_checksum(definition.modifier_values,
                                  [](const modifier_values& values) { return make_checksum(values); });
    }

    void serialize(serializer& s, player_home_planet_definition& definition)
    {
        serialize_optional_vector(s, "levels", definition.levels);
        serialize_bool_with_default(s, "starting_is_colonized", definition.starting_is_colonized, true);
        serialize_i32_with_default(s, "starting_militia_supply", definition.starting_militia_supply, 0);
        serialize_with_default(s, "establish_price", definition.establish_price, asset_values{});
    }

    u32 make_checksum_player_home_planet_definition(const player_home_planet_definition& definition)
    {
        return make_list_checksum(definition.levels,
                                  [](const player_home_planet_level_definition& level) {
                                      return make_checksum_player_home_planet_level_definition(level);
                                  }) +
               static_cast<u32>(definition.starting_is_colonized) +
               static_cast<u32>(definition.starting_militia_supply) +
               (definition.establish_price == asset_values{} ? 0u
                                                             : make_checksum_asset_values(definition.establish_price));
    }

    void serialize(serializer& s, player_planet_type_definition& definition)
    {
        serialize(s, "planet_type", definition.planet_type);
        serialize_bool_with_default(s, "can_ever_be_colonized", definition.can_ever_be_colonized, false);
        // An entry that is never colonized keeps its defaults: nothing after
        // the flag is read or written.
        if (definition.can_ever_be_colonized)
        {
            serialize(s, "colonization_research_prerequisites", definition.colonization_research_prerequisites);
            serialize_i32_with_default(s, "unlock_asteroid_extractors_mining_track_level",
                                       definition.unlock_asteroid_extractors_mining_track_level,
                                       player_planet_type_definition::never_unlocked_track_level);
            serialize_optional_planet_development_tracks(s, "tracks", definition.tracks);
            serialize_optional_vector(s, "maintenance_cost_rates", definition.maintenance_cost_rates);
            serialize_optional_vector(s, "trade_capacity_levels", definition.trade_capacity_levels);
            serialize_size_with_default(s, "max_unity_provider_count", definition.max_unity_provider_count, 0);
        }
    }

    u32 make_checksum_player_planet_type_definition(const player_planet_type_definition& definition)
    {
        return make_text_checksum(definition.planet_type) + static_cast<u32>(definition.can_ever_be_colonized) +
               make_checksum(definition.colonization_research_prerequisites) +
               static_cast<u32>(definition.unlock_asteroid_extractors_mining_track_level) +
               make_checksum(definition.tracks) +
               make_list_checksum(definition.maintenance_cost_rates, [](f32 rate) { return fletcher32_of(rate); }) +
               make_list_checksum(definition.trade_capacity_levels,
                                  [](const trade_points& level) { return make_checksum(level); }) +
               fletcher32_of(definition.max_unity_provider_count);
    }

    void serialize(serializer& s, player_selection& selection)
    {
        serialize_bool_with_default(s, "all_friendly", selection.all_friendly, false);
        serialize_bool_with_default(s, "all_hostile", selection.all_hostile, false);
        serialize_optional_vector(s, "specific_npcs", selection.specific_npcs);
    }

    void serialize(serializer& s, player_research_definition& definition)
    {
        begin_object(s, "research_domains");
        serialize_object(s, "civilian", definition.research_domains[0]);
        serialize_object(s, "military", definition.research_domains[1]);
        end_object(s);
        serialize_optional_vector(s, "research_subjects", definition.research_subjects);
        serialize_optional_vector(s, "faction_research_subjects", definition.faction_research_subjects);
        serialize_optional_vector(s, "starting_research_subjects", definition.starting_research_subjects);
    }

    void serialize(serializer& s, player_garrison_definition& definition)
    {
        serialize_float_with_default(s, "factory_build_time_scalar", definition.factory_build_time_scalar, 0.f);
        serialize_float_with_default(s, "hyperspace_interval_time", definition.hyperspace_interval_time, 0.f);
        serialize_i32_with_default(s, "base_max_supply", definition.base_max_supply, 0);
    }

    void serialize(serializer& s, player_phase_resonance_level_definition& definition)
    {
        serialize(s, "point_cost", definition.point_cost);
    }

    void serialize(serializer& s, player_phase_resonance_definition& definition)
    {
        serialize_optional_vector(s, "levels", definition.levels);
        serialize_float_with_default(s, "base_phase_resonance_bonus_duration",
                                     definition.base_phase_resonance_bonus_duration, 0.f);
    }
} // namespace velk
