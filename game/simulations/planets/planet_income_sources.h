#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/planets/planet_data.h"

#include <array>

namespace velk
{
    // A base value and the shares of the modifier that applies to it.
    struct planet_modified_value
    {
        f32 base = 0.f;
        planet_modifier_value_sources sources;

        // (base + total additive) × factor(total scalar), not clamped.
        f32 get_value() const;
    };

    // Where a planet's income of one asset comes from.
    struct planet_income_rate_sources
    {
        planet_modified_value track_income;
        f32 transmuted_consumed = 0.f;
        f32 transmuted_produced = 0.f;
        f32 asteroid_extraction = 0.f;
        f32 passive_income = 0.f;
        f32 home_planet_income = 0.f;

        // The track income applied, plus what is produced, less what is
        // consumed, plus the rest; it may be negative.
        f32 get_total() const;
    };

    // A planet's research points of one domain.
    struct planet_domain_research_points_sources
    {
        f32 track_points = 0.f;
        f32 structure_points = 0.f;
        planet_modifier_value_sources modifier_sources;
    };

    // Civilian first, then military.
    struct planet_research_points_sources
    {
        std::array<planet_domain_research_points_sources, 2> domains;
    };

    // Where a planet's culture rate comes from.
    struct planet_culture_rate_sources
    {
        f32 track_culture_rate = 0.f;
        f32 culture_provider_rate = 0.f;
        planet_modifier_value_sources modifier_sources;
    };
} // namespace velk
