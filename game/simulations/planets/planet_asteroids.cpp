#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "engine/utility/float_range.h"
#include "game/simulations/core/galaxy_offset.h"
#include "game/simulations/core/gravity_well_position.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/asteroids/asteroid_data.h"
#include "game/simulations/units/asteroids/asteroid_definition.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/planet_uniforms.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velk
{
    namespace
    {
        // Tries per asteroid before it is left out.
        constexpr u32 asteroid_position_try_count = 10;

        f64 asteroid_distance(const double3& a, const double3& b)
        {
            const double3 d = a - b;
            return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        }

    } // namespace

    void planet_data::generate_asteroids_of_kind(simulation& simulation, std::vector<placed_asteroid>& placed,
                                                 asset_type kind, const asteroid_group& group)
    {
        unit& planet_unit = *this_unit.get();
        const planet_uniforms& uniforms = simulation.get_uniforms().planet;
        const std::vector<resource_ptr<unit_definition>>& tiers =
            kind == asset_type::metal ? uniforms.metal_asteroids : uniforms.crystal_asteroids;
        for (const asteroid_tier_count& entry : group.tiers)
        {
            if (entry.tier < 0 || static_cast<std::size_t>(entry.tier) >= tiers.size())
            {
                continue;
            }
            const unit_definition* definition = tiers[static_cast<std::size_t>(entry.tier)].get();
            if (definition == nullptr || definition->asteroid == nullptr || definition->asteroid->asset_type != kind)
            {
                continue;
            }
            i32 count = entry.count.min_value;
            if (entry.count.min_value < entry.count.max_value)
            {
                count = simulation.get_random_stream().next_i32(entry.count.min_value, entry.count.max_value);
            }
            for (i32 i = 0; i < count; ++i)
            {
                const std::optional<double3> position =
                    find_asteroid_position(uniforms, simulation.get_random_stream(), *definition, placed);
                if (!position.has_value())
                {
                    continue;
                }
                create_unit_params params(create_unit_source::generate_asteroids, definition,
                                          galaxy_transform{*position, {}});
                params.current_gravity_well = planet_unit.get_current_gravity_well();
                params.owner_player = planet_unit.get_owner_player();
                unit* const asteroid = simulation.get_units().stage_create_unit(params);
                if (asteroid == nullptr || asteroid->get_asteroid_data() == nullptr)
                {
                    continue;
                }
                placed.push_back({*position, definition->asteroid->placement_radius});
                asteroid->get_asteroid_data()->planet_owner = &planet_unit;
                VELK_ASSERT(std::find(asteroids.begin(), asteroids.end(), asteroid) == asteroids.end());
                asteroids.push_back(asteroid);
            }
        }
    }

    void planet_data::generate_asteroids(simulation& simulation, bool use_random_lists)
    {
        unit& planet = *this_unit.get();
        const planet_definition* definition = planet.get_definition()->planet.get();
        VELK_ASSERT(definition != nullptr);
        if (definition == nullptr)
        {
            return;
        }
        std::vector<placed_asteroid> placed;
        generate_asteroids_of_kind(simulation, placed, asset_type::metal,
                                   use_random_lists ? definition->random_metal_asteroids
                                                    : definition->non_random_metal_asteroids);
        generate_asteroids_of_kind(simulation, placed, asset_type::crystal,
                                   use_random_lists ? definition->random_crystal_asteroids
                                                    : definition->non_random_crystal_asteroids);
    }

    std::optional<double3> planet_data::find_asteroid_position(const planet_uniforms& uniforms, random_stream& stream,
                                                               const unit_definition& asteroid_definition,
                                                               const std::vector<placed_asteroid>& placed) const
    {
        const unit* const well = this_unit->get_current_gravity_well();
        VELK_ASSERT(asteroid_definition.asteroid != nullptr);
        VELK_ASSERT(well != nullptr && well->get_gravity_well_data() != nullptr);
        if (asteroid_definition.asteroid == nullptr || well == nullptr || well->get_gravity_well_data() == nullptr)
        {
            return std::nullopt;
        }
        const f32 radius = asteroid_definition.asteroid->placement_radius;
        const float_range& y_offsets = uniforms.asteroid_y_offset_range;
        // The whole move area, from the fixture out to its edge.
        const float_range fraction{0.f, 1.f};
        const std::size_t move_area_index = 0;
        for (u32 attempt = 0; attempt < asteroid_position_try_count; ++attempt)
        {
            std::optional<gravity_well_position> free =
                well->get_gravity_well_data()->find_free_random_position_in_move_area(stream, nullptr, move_area_index,
                                                                                      radius, fraction);
            if (!free.has_value())
            {
                continue;
            }
            free->offset.offset.y += y_offsets.min_value >= y_offsets.max_value
                                         ? y_offsets.min_value
                                         : stream.next_float(y_offsets.min_value, y_offsets.max_value);
            const double3 position =
                galaxy_offset::apply(free->offset, well->get_position(), well->get_transform().basis);
            const bool touches = std::any_of(placed.begin(), placed.end(), [&](const placed_asteroid& other) {
                return asteroid_distance(position, other.position) <= static_cast<f64>(radius + other.radius);
            });
            if (!touches)
            {
                return position;
            }
        }
        return std::nullopt;
    }

    planet_data::asteroid_counts planet_data::count_asteroids_of_asset_type(asset_type type) const
    {
        asteroid_counts counts;
        const player* const owner = this_unit->get_owner_player();
        for (const unit* asteroid : asteroids)
        {
            const unit_definition* definition = asteroid->get_definition();
            if (definition->asteroid == nullptr || definition->asteroid->asset_type != type)
            {
                continue;
            }
            if (counts.first_definition == nullptr)
            {
                counts.first_definition = definition;
            }
            ++counts.count;
            const asteroid_data* data = asteroid->get_asteroid_data();
            const unit* extractor = data != nullptr ? data->get_last_structure() : nullptr;
            if (extractor == nullptr || extractor->get_health().is_dead())
            {
                continue;
            }
            if (extractor->get_owner_player() == owner)
            {
                ++counts.owner_extractor_count;
            }
            else
            {
                ++counts.other_extractor_count;
            }
        }
        return counts;
    }

    void planet_data::remove_asteroid(unit& asteroid)
    {
        asteroid_data* data = asteroid.get_asteroid_data();
        VELK_ASSERT(data != nullptr && data->planet_owner == this_unit.get());
        if (data != nullptr)
        {
            data->planet_owner = nullptr;
        }
        // A released asteroid must not stay behind in the planet's list.
        std::erase(asteroids, &asteroid);
    }
} // namespace velk
