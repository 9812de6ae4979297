// What a planet yields its owner: income in the three assets and research
// points, each with where it comes from.

#include "engine/utility/assert.h"
#include "game/simulations/planets/planet_income_sources.h"
#include "game/simulations/planets/planet_track_level_definition.h"
#include "game/simulations/players/culture/player_culture_definition.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/economy/player_asset_income_rates.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/territory/player_territory_definitions.h"
#include "game/simulations/units/asteroids/asteroid_definition.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/providers/passive_income_rate.h"
#include "game/simulations/units/providers/unit_culture_rate.h"
#include "game/simulations/units/providers/unit_research_provider_definition.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    namespace
    {
        // An operational unit of the owner: alive and finished.
        bool planet_income_is_operational_of(const unit& each, const player* owner)
        {
            return each.get_owner_player() == owner && each.get_operational_status(false) == 1;
        }

        // The research points of the owner's structures with a research
        // provider in the domain (0 civilian, 1 military); now, only the
        // finished real ones. The unit's own modifiers on those points come
        // with the unit modifiers.
        f32 get_planet_structure_research_points(const planet_data& data, std::size_t domain, bool is_future)
        {
            const unit* const planet = data.this_unit.get();
            const player* const owner = planet != nullptr ? planet->get_owner_player() : nullptr;
            f32 sum = 0.f;
            if (owner == nullptr)
            {
                return sum;
            }
            for (const unit* each : data.structures)
            {
                const unit_research_provider_definition* provider = each->get_definition()->research_provider.get();
                if (provider == nullptr || each->get_owner_player() != owner)
                {
                    continue;
                }
                if (!is_future)
                {
                    const structure_data* structure = each->get_structure_data();
                    const unit_build_data* build = each->get_build_data();
                    if (structure == nullptr || structure->is_pseudo_structure() ||
                        (build != nullptr && build->is_unbuilt()))
                    {
                        continue;
                    }
                }
                sum += provider->provided_research_points[domain];
            }
            return sum;
        }
    } // namespace

    f32 planet_modified_value::get_value() const
    {
        return sources.get_total().apply(base);
    }

    f32 planet_income_rate_sources::get_total() const
    {
        return track_income.get_value() + transmuted_produced - transmuted_consumed + asteroid_extraction +
               passive_income + home_planet_income;
    }

    planet_modified_value planet_data::get_track_income_rate(asset_type type, bool is_future) const
    {
        planet_modified_value value;
        const unit* const planet = this_unit.get();
        if (planet == nullptr || planet->get_owner_player() == nullptr)
        {
            return value;
        }
        const planet_track_type track =
            type == asset_type::credits ? planet_track_type::commerce : planet_track_type::mining;
        const planet_modifier_type modifier =
            type == asset_type::credits ? planet_modifier_type::commerce_track_credit_income_rate
            : type == asset_type::metal ? planet_modifier_type::mining_track_metal_income_rate
                                        : planet_modifier_type::mining_track_crystal_income_rate;
        if (const planet_track_level_definition* level = get_owner_level_definition(track, is_future))
        {
            value.base = type == asset_type::credits ? level->credits_income_rate
                         : type == asset_type::metal ? level->metal_income_rate
                                                     : level->crystal_income_rate;
        }
        value.sources = get_modifier_value_sources(modifier, is_future);
        return value;
    }

    planet_income_rate_sources planet_data::get_income_rate_sources(asset_type type, bool is_future) const
    {
        planet_income_rate_sources sources;
        const unit* const planet = this_unit.get();
        const player* owner = planet != nullptr ? planet->get_owner_player() : nullptr;
        if (owner == nullptr)
        {
            return sources;
        }
        sources.track_income = get_track_income_rate(type, is_future);
        sources.transmuted_consumed = get_asset_value(transmuted_assets_consumed, type);
        sources.transmuted_produced = get_asset_value(transmuted_assets_produced, type);
        if (type != asset_type::credits)
        {
            for (const unit* asteroid : asteroids)
            {
                const asteroid_definition* kind = asteroid->get_definition()->asteroid.get();
                if (kind == nullptr || kind->asset_type != type)
                {
                    continue;
                }
                const unit* last = find_last_structure_on_asteroid(*asteroid);
                if (last != nullptr && planet_income_is_operational_of(*last, owner))
                {
                    sources.asteroid_extraction += get_asteroid_extraction_rate(*asteroid);
                }
            }
        }
        for (const unit* each : structures)
        {
            if (each->get_definition()->passive_income != nullptr && planet_income_is_operational_of(*each, owner))
            {
                sources.passive_income += get_passive_income_rate(*each, type);
            }
        }
        if (const player_home_planet_level_definition* level = get_home_planet_level_definition())
        {
            sources.home_planet_income = get_asset_value(level->income_rates, type);
        }
        return sources;
    }

    f32 planet_data::get_asteroid_extraction_rate(const unit& asteroid) const
    {
        const asteroid_definition* kind = asteroid.get_definition()->asteroid.get();
        VELK_ASSERT(kind != nullptr);
        if (kind == nullptr)
        {
            return 0.f;
        }
        const unit* const planet = this_unit.get();
        const player* owner = planet != nullptr ? planet->get_owner_player() : nullptr;
        f32 base = 0.f;
        if (owner != nullptr && owner->get_definition() != nullptr)
        {
            base = kind->extraction_rate_scalar *
                   get_asset_value(owner->get_definition()->asteroid_extraction_rates, kind->asset_type);
        }
        modifier_values total;
        if (kind->asset_type == asset_type::metal)
        {
            total = get_modifier_value_sources(planet_modifier_type::orbital_extraction_metal_income_rate, false)
                        .get_total();
        }
        else if (kind->asset_type == asset_type::crystal)
        {
            total = get_modifier_value_sources(planet_modifier_type::orbital_extraction_crystal_income_rate, false)
                        .get_total();
        }
        return total.apply(base);
    }

    f32 planet_data::get_income_rate(asset_type type, bool is_future) const
    {
        return get_track_income_rate(type, is_future).get_value();
    }

    asset_values planet_data::get_income_rates() const
    {
        return {get_income_rate(asset_type::credits, false), get_income_rate(asset_type::metal, false),
                get_income_rate(asset_type::crystal, false)};
    }

    planet_research_points_sources planet_data::get_research_points_sources(bool is_future) const
    {
        planet_research_points_sources sources;
        const planet_track_level_definition* level = get_owner_level_definition(planet_track_type::research, is_future);
        for (std::size_t i = 0; i < sources.domains.size(); ++i)
        {
            const bool is_civilian = i == 0;
            planet_domain_research_points_sources& domain = sources.domains[i];
            if (level != nullptr)
            {
                domain.track_points =
                    static_cast<f32>(is_civilian ? level->civilian_research_points : level->military_research_points);
            }
            domain.structure_points = get_planet_structure_research_points(*this, i, is_future);
            domain.modifier_sources =
                get_modifier_value_sources(is_civilian ? planet_modifier_type::civilian_research_points
                                                       : planet_modifier_type::military_research_points,
                                           is_future);
        }
        return sources;
    }

    planet_culture_rate_sources planet_data::get_culture_rate_sources() const
    {
        planet_culture_rate_sources sources;
        const unit* const planet = this_unit.get();
        const player* owner = planet != nullptr ? planet->get_owner_player() : nullptr;
        const player_definition* definition = owner != nullptr ? owner->get_definition() : nullptr;
        if (definition != nullptr && definition->culture.has_value())
        {
            for (const player_planet_track_level_culture_provider& provider :
                 definition->culture->planet_track_level_culture_providers)
            {
                const auto index = static_cast<std::size_t>(provider.track_type);
                if (index >= tracks.size())
                {
                    continue;
                }
                const planet_track_level level = tracks[index].current_level;
                if (level.has_value() && level.value() >= provider.minimum_level &&
                    owner->research.get_research_prerequisites_status(provider.prerequisites).is_ok())
                {
                    sources.track_culture_rate += provider.rate;
                }
            }
        }
        for (const unit* structure : usable_culture_provider_structures)
        {
            sources.culture_provider_rate += get_unit_culture_rate(*structure);
        }
        sources.modifier_sources = get_modifier_value_sources(planet_modifier_type::culture_rate, false);
        return sources;
    }
} // namespace velk
