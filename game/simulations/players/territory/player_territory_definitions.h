#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/planets/planet_modifier_type.h"
#include "game/simulations/planets/planet_track_level_definition.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/economy/trade_points.h"
#include "game/simulations/players/modifiers/modifier_values.h"
#include "game/simulations/players/research/research_domain_definition.h"
#include "game/simulations/research/research_prerequisites.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace velk
{
    class player_definition;
    class research_subject_definition;
    class serializer;

    // What the home planet gives at one level: income and planet modifiers,
    // in force once the research prerequisites are met.
    struct player_home_planet_level_definition
    {
        research_prerequisites prerequisites;
        asset_values income_rates;
        std::array<velk::modifier_values, static_cast<std::size_t>(planet_modifier_type::count)> modifier_values{};

        friend bool operator==(const player_home_planet_level_definition&,
                               const player_home_planet_level_definition&) = default;
    };

    // "prerequisites", "income_rates", "modifier_values" (one pair per planet
    // modifier type name, a missing one {0, 0}).
    void serialize(serializer& s, player_home_planet_level_definition& definition);
    // The prerequisites, the income rates weighted 1 to 3 and the modifier
    // pairs weighted 1 to 44, zero terms counting as 1.
    u32 make_checksum_player_home_planet_level_definition(const player_home_planet_level_definition& definition);

    // The "home_planet" part of a player definition. So far its levels,
    // whether the home planet starts colonized and the militia supply it
    // starts with; its fillings and components come with the territory.
    struct player_home_planet_definition
    {
        std::vector<player_home_planet_level_definition> levels;
        bool starting_is_colonized = true;
        i32 starting_militia_supply = 0;
        // What moving the home planet to another planet costs.
        asset_values establish_price;

        friend bool operator==(const player_home_planet_definition&, const player_home_planet_definition&) = default;
    };

    // "levels" (left out when empty), "starting_is_colonized" (default true),
    // "starting_militia_supply" (default 0) and "establish_price" (default
    // none).
    void serialize(serializer& s, player_home_planet_definition& definition);
    u32 make_checksum_player_home_planet_definition(const player_home_planet_definition& definition);

    // One entry of a player definition's "planet_types": how the faction
    // treats planets of that type.
    struct player_planet_type_definition
    {
        // Unset: the level is never reached.
        static constexpr i32 never_unlocked_track_level = 2147483647;

        std::string planet_type;
        bool can_ever_be_colonized = false;
        research_prerequisites colonization_research_prerequisites;
        // The mining track level from which asteroid extractors may be built.
        i32 unlock_asteroid_extractors_mining_track_level = never_unlocked_track_level;
        // The development tracks this faction builds on such planets; read
        // only for a type that can be colonized.
        planet_development_tracks_definition tracks;
        // Credits per second a planet of this type costs at each planet
        // level; each rate is below 0.
        std::vector<f32> maintenance_cost_rates;
        // The planet's trade capacity by its number of trade ports: entry i
        // for i + 1 ports, the last one for more.
        std::vector<trade_points> trade_capacity_levels;
        // The most unity providers such a planet holds.
        u64 max_unity_provider_count = 0;

        friend bool operator==(const player_planet_type_definition&, const player_planet_type_definition&) = default;
    };

    void serialize(serializer& s, player_planet_type_definition& definition);
    u32 make_checksum_player_planet_type_definition(const player_planet_type_definition& definition);

    // Which NPC factions a record applies to: all friendly, all hostile, or
    // the ones named.
    struct player_selection
    {
        bool all_friendly = false;
        bool all_hostile = false;
        std::vector<resource_ptr<player_definition>> specific_npcs;
    };

    void serialize(serializer& s, player_selection& selection);

    // The "research" part of a player definition: its two research domains
    // (civilian, then military) and its subject lists.
    struct player_research_definition
    {
        std::array<research_domain_definition, 2> research_domains;
        std::vector<resource_ptr<research_subject_definition>> research_subjects;
        std::vector<resource_ptr<research_subject_definition>> faction_research_subjects;
        std::vector<resource_ptr<research_subject_definition>> starting_research_subjects;
    };

    void serialize(serializer& s, player_research_definition& definition);

    // The "garrison" part of a player definition. So far its scalars; the
    // spawns, build kinds and units come with the territory.
    struct player_garrison_definition
    {
        f32 factory_build_time_scalar = 0.f;
        f32 hyperspace_interval_time = 0.f;
        i32 base_max_supply = 0;
    };

    void serialize(serializer& s, player_garrison_definition& definition);

    // One level of phase resonance: what it costs.
    struct player_phase_resonance_level_definition
    {
        i32 point_cost = 0;
    };

    void serialize(serializer& s, player_phase_resonance_level_definition& definition);

    // The "phase_resonance" part of a player definition. So far its levels'
    // costs and the bonus duration; the per-track entries come with the
    // territory.
    struct player_phase_resonance_definition
    {
        std::vector<player_phase_resonance_level_definition> levels;
        f32 base_phase_resonance_bonus_duration = 0.f;
    };

    void serialize(serializer& s, player_phase_resonance_definition& definition);
} // namespace velk
