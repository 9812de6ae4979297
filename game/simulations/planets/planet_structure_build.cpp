// Whether and where a structure may be built at a planet: the build query,
// the build ring around the planet and the searches for a free place.

#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "game/simulations/planets/can_build_structure_query.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_option.h"
#include "game/simulations/players/research/player_research.h"
#include "game/simulations/players/territory/player_territory_definitions.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/asteroids/asteroid_definition.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_definition.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace
    {
        inline constexpr f32 structure_build_degrees_to_radians = 0.017453294f;
        inline constexpr f32 structure_build_two_pi = 6.2831855f;

        f32 structure_build_radius_of(const unit_definition& definition)
        {
            if (definition.build != nullptr && definition.build->build_radius.has_value())
            {
                return *definition.build->build_radius;
            }
            return definition.spatial.radius;
        }

        f64 structure_build_distance(const double3& a, const double3& b)
        {
            const f64 dx = a.x - b.x;
            const f64 dy = a.y - b.y;
            const f64 dz = a.z - b.z;
            return std::sqrt(dx * dx + dy * dy + dz * dz);
        }

        f32 structure_build_draw_distance(random_stream& stream, const float_range& range)
        {
            return range.min_value < range.max_value ? stream.next_float(range.min_value, range.max_value)
                                                     : range.min_value;
        }

        u64 structure_build_count_finished(const planet_data& data, bool (*matches)(const unit&))
        {
            return static_cast<u64>(
                std::count_if(data.structures.begin(), data.structures.end(), [&](const unit* each) {
                    const unit_build_data* build = each->get_build_data();
                    return (build == nullptr || !build->is_unbuilt()) && matches(*each);
                }));
        }
    } // namespace

    simulation_query_status can_build_structure_query::get_status(bool is_research_first) const
    {
        if (structure_definition == nullptr)
        {
            return simulation_query_status_type::structure_is_not_valid;
        }
        if (!build_distance_range.has_value())
        {
            return simulation_query_status_type::structure_will_never_fit_in_build_radius;
        }
        if (!is_owner)
        {
            return simulation_query_status_type::unit_is_not_owned_by_player;
        }
        const velk::structure_definition& structure = *structure_definition->structure;
        if (structure.asteroid_asset_type.has_value() && free_asteroid == nullptr)
        {
            return simulation_query_status_type::no_free_asteroid;
        }
        if (required_mining_level.has_value() && *required_mining_level > future_mining_level)
        {
            return simulation_query_status_type::structure_requires_higher_planet_track_level;
        }
        const bool has_slot_type = structure.slot_type.has_value();
        if (has_slot_type && structure_definition->trade_port != nullptr && !has_trade_capacity)
        {
            return simulation_query_status_type::structure_requires_planet_trade_capacity;
        }
        if (has_slot_type && structure_definition->is_phase_resonance_synchronizer &&
            !has_phase_resonance_synchronizer_capacity)
        {
            return simulation_query_status_type::structure_requires_phase_resonance_synchronizer_capacity;
        }
        if (has_slot_type && structure_definition->unity_provider != nullptr && !has_unity_provider_capacity)
        {
            return simulation_query_status_type::structure_requires_unity_provider_capacity;
        }
        if (structure.requires_any_research_points_to_build && !has_research_points)
        {
            return simulation_query_status_type::structure_requires_research_points;
        }
        const simulation_query_status unit_status = unit_requirements_status;
        if (is_research_first &&
            (unit_status.get_type() == simulation_query_status_type::research_prerequisites_not_met ||
             unit_status.is_insufficient_research_tier()))
        {
            return unit_status;
        }
        if (!ignore_structure_slots && slots_required > 0 &&
            static_cast<i64>(slots_required) + static_cast<i64>(used_slots) > static_cast<i64>(future_max_slots))
        {
            const bool is_military = structure.slot_type == structure_slot_type::military;
            if (is_military)
            {
                return is_slot_track_at_max_level
                           ? simulation_query_status_type::insufficient_military_structure_slots_at_max
                           : simulation_query_status_type::insufficient_military_structure_slots;
            }
            return is_slot_track_at_max_level
                       ? simulation_query_status_type::insufficient_civilian_structure_slots_at_max
                       : simulation_query_status_type::insufficient_civilian_structure_slots;
        }
        if (!unit_status.is_ok())
        {
            return unit_status;
        }
        if (position_query.has_value())
        {
            return position_query->get_status();
        }
        return simulation_query_status_type::ok;
    }

    unit* planet_data::get_gravity_well() const
    {
        unit* const planet = this_unit.get();
        if (planet == nullptr)
        {
            return nullptr;
        }
        return planet->is_gravity_well() ? planet : planet->get_current_gravity_well();
    }

    f32 planet_data::get_structure_build_radius() const
    {
        const unit* const planet = this_unit.get();
        const unit* const well = get_gravity_well();
        if (planet == nullptr || well == nullptr)
        {
            return 0.f;
        }
        const f32 planet_radius = planet->get_definition()->spatial.radius;
        const gravity_well_move_area_sphere closest =
            well->get_gravity_well_data()->get_closest_move_area_sphere(planet->get_position());
        const f32 from_move_area =
            closest.radius - planet->get_definition()->planet->build_distance_from_inner_move_radius;
        const gravity_well_definition* well_definition = well->get_definition()->gravity_well.get();
        const f32 inner_distance =
            well_definition != nullptr ? well_definition->min_gravity_well_inner_move_area_distance : 0.f;
        return std::max(from_move_area, inner_distance + planet_radius);
    }

    bool planet_data::is_position_and_radius_in_build_area(const double3& position, f32 radius) const
    {
        const unit* const well = get_gravity_well();
        if (well == nullptr)
        {
            return false;
        }
        return structure_build_distance(well->get_position(), position) + static_cast<f64>(radius) <=
               static_cast<f64>(get_structure_build_radius());
    }

    double3 planet_data::constrain_build_position(const double3& position, f32 radius) const
    {
        const unit* const planet = this_unit.get();
        const unit* const well = get_gravity_well();
        if (planet == nullptr || well == nullptr)
        {
            return position;
        }
        const double3 centre =
            well->get_gravity_well_data()->get_closest_move_area_sphere(planet->get_position()).center;
        double3 result = position;
        const f64 outer = static_cast<f64>(get_structure_build_radius() - radius - 0.1f);
        f64 distance = structure_build_distance(centre, result);
        if (distance > outer)
        {
            VELK_ASSERT(distance > 0.0);
            const f64 scale = outer / distance;
            result = double3{centre.x + (result.x - centre.x) * scale, centre.y + (result.y - centre.y) * scale,
                             centre.z + (result.z - centre.z) * scale};
        }
        const f64 inner = static_cast<f64>(radius + planet->get_definition()->spatial.radius + 0.1f);
        distance = structure_build_distance(centre, result);
        if (distance <= inner)
        {
            if (distance > 0.0)
            {
                const f64 scale = inner / distance;
                result = double3{centre.x + (result.x - centre.x) * scale, centre.y + (result.y - centre.y) * scale,
                                 centre.z + (result.z - centre.z) * scale};
            }
            else
            {
                result = double3{centre.x + inner, centre.y, centre.z};
            }
        }
        return result;
    }

    std::optional<float_range> planet_data::get_structure_build_distance_range(const unit_definition& definition,
                                                                               const float_range& fractions) const
    {
        VELK_ASSERT(definition.structure != nullptr && definition.build != nullptr);
        const unit* const planet = this_unit.get();
        const f32 radius = structure_build_radius_of(definition);
        const f32 inner = radius + planet->get_definition()->spatial.radius;
        const f32 outer = get_structure_build_radius() - radius;
        if (inner >= outer)
        {
            return std::nullopt;
        }
        return float_range(inner + (outer - inner) * fractions.min_value,
                           inner + (outer - inner) * fractions.max_value);
    }

    can_build_structure_query planet_data::make_can_build_structure_query(const player& player,
                                                                          const unit_definition& definition,
                                                                          bool will_use_market) const
    {
        can_build_structure_query query;
        if (definition.structure == nullptr || definition.build == nullptr)
        {
            return query;
        }
        const unit* const planet = this_unit.get();
        query.structure_definition = &definition;
        query.build_distance_range = get_structure_build_distance_range(definition, float_range(0.f, 1.f));
        query.is_owner = planet->get_owner_player() == &player;
        if (!query.is_owner)
        {
            return query;
        }
        const modifier_values price_modifier =
            get_modifier_value_sources(planet_modifier_type::structure_build_price, false).get_total();
        const asset_values& base = definition.build->price;
        query.price = {std::max(0.f, price_modifier.apply(base.credits)),
                       std::max(0.f, price_modifier.apply(base.metal)),
                       std::max(0.f, price_modifier.apply(base.crystal))};
        query.will_use_market = will_use_market;
        // Of the common build checks only research is kept so far; purchases,
        // limits and supply come with the player economy.
        if (!definition.build->prerequisites.empty())
        {
            query.unit_requirements_status =
                player.research.get_research_prerequisites_status(definition.build->prerequisites);
        }
        const structure_definition& structure = *definition.structure;
        query.ignore_structure_slots = player.options.is_enabled(player_option::ignore_structure_slots);
        query.slots_required = structure.get_slots_required(&player);
        if (structure.slot_type.has_value())
        {
            const structure_slot_type slot = *structure.slot_type;
            query.used_slots = used_structure_slots[static_cast<std::size_t>(slot)];
            query.max_slots = get_max_structure_slots(slot, false);
            query.future_max_slots = get_max_structure_slots(slot, true);
            query.is_slot_track_at_max_level = is_slot_track_at_max_level(slot);
        }
        if (structure.asteroid_asset_type.has_value())
        {
            f32 best_rate = 0.f;
            for (unit* asteroid : asteroids)
            {
                const asteroid_definition* kind = asteroid->get_definition()->asteroid.get();
                if (kind == nullptr || kind->asset_type != *structure.asteroid_asset_type)
                {
                    continue;
                }
                const unit* last = find_last_structure_on_asteroid(*asteroid);
                if (last != nullptr && !last->get_health().is_dead())
                {
                    continue;
                }
                const f32 rate = get_asteroid_extraction_rate(*asteroid);
                if (query.free_asteroid == nullptr || rate > best_rate)
                {
                    query.free_asteroid = asteroid;
                    best_rate = rate;
                }
            }
            const player_planet_type_definition* entry = get_owner_planet_type_definition();
            query.required_mining_level = entry != nullptr ? entry->unlock_asteroid_extractors_mining_track_level
                                                           : player_planet_type_definition::never_unlocked_track_level;
            const planet_track_level mining = tracks[static_cast<std::size_t>(planet_track_type::mining)].current_level;
            query.mining_level = mining.has_value() ? mining.value() : 0;
            const planet_track_level future_mining = get_future_track_level(planet_track_type::mining);
            query.future_mining_level = future_mining.has_value() ? future_mining.value() : 0;
        }
        if (structure.slot_type.has_value() && definition.trade_port != nullptr)
        {
            const player_planet_type_definition* entry = get_owner_planet_type_definition();
            if (const npc_definition* npc = player.is_npc() && player.get_definition() != nullptr
                                                ? player.get_definition()->npc.get()
                                                : nullptr)
            {
                query.has_trade_capacity = !(npc->simple_trade_capacity == trade_points{});
            }
            else if (entry != nullptr)
            {
                const u64 ports = finished_building_trade_port_structures.size() + building_trade_port_count;
                query.has_trade_capacity = ports < entry->trade_capacity_levels.size();
            }
        }
        if (structure.slot_type.has_value() && definition.is_phase_resonance_synchronizer)
        {
            const unit* const well = get_gravity_well();
            const i64 limit = well != nullptr ? well->get_gravity_well_data()->max_player_phase_resonance_points : 0;
            const u64 count =
                structure_build_count_finished(
                    *this, [](const unit& each) { return each.get_definition()->is_phase_resonance_synchronizer; }) +
                building_phase_resonance_synchronizer_count;
            query.has_phase_resonance_synchronizer_capacity = static_cast<i64>(count) < limit;
        }
        if (structure.slot_type.has_value() && definition.unity_provider != nullptr)
        {
            if (const player_planet_type_definition* entry = get_owner_planet_type_definition())
            {
                const u64 count =
                    structure_build_count_finished(
                        *this, [](const unit& each) { return each.get_definition()->unity_provider != nullptr; }) +
                    building_unity_provider_count;
                query.has_unity_provider_capacity = count < entry->max_unity_provider_count;
            }
        }
        if (structure.requires_any_research_points_to_build)
        {
            for (const player_research_domain& domain : player.research.domains)
            {
                if (std::floor(domain.research_points) > 0.f)
                {
                    query.has_research_points = true;
                }
            }
        }
        return query;
    }

    can_build_structure_query planet_data::make_can_build_structure_at_query(const player& player,
                                                                             const unit_definition& definition,
                                                                             const double3& position,
                                                                             bool will_use_market) const
    {
        can_build_structure_query query = make_can_build_structure_query(player, definition, will_use_market);
        const unit* const well = get_gravity_well();
        if (query.is_ok() && well != nullptr)
        {
            const f32 radius = definition.build->build_radius.value_or(0.f);
            query.position_query = well->get_gravity_well_data()->make_position_in_move_area_query(
                position, &player, this_unit.get(), radius);
        }
        return query;
    }

    can_build_structure_query planet_data::try_build_structure_at(
        simulation& simulation, player& player, const unit_definition& definition, const double3& position,
        bool will_use_market, const std::optional<player_ai_build_structure_data>& ai_build_data)
    {
        can_build_structure_query query =
            make_can_build_structure_at_query(player, definition, position, will_use_market);
        if (query.is_ok())
        {
            // The purchase comes with the player economy.
            create_structure(simulation, definition, position, query.free_asteroid, ai_build_data);
        }
        return query;
    }

    can_build_structure_query planet_data::try_build_structure_on_asteroid(
        simulation& simulation, player& player, const unit_definition& definition, bool will_use_market,
        const std::optional<player_ai_build_structure_data>& ai_build_data)
    {
        VELK_ASSERT(definition.structure != nullptr && definition.structure->asteroid_asset_type.has_value());
        can_build_structure_query query = make_can_build_structure_query(player, definition, will_use_market);
        if (query.is_ok() && VELK_CHECK(query.free_asteroid != nullptr))
        {
            create_structure(simulation, definition, std::nullopt, query.free_asteroid, ai_build_data);
        }
        return query;
    }

    double3 planet_data::step_structure_build_position(f32 step, float3& direction, const float_range& range,
                                                       const double3& anchor, random_stream& stream) const
    {
        const f32 turn = stream.next_float(-45.f, 45.f) * structure_build_degrees_to_radians;
        const f32 c = std::cos(turn);
        const f32 s = std::sin(turn);
        direction = float3{direction.x * c - direction.z * s, 0.f, direction.x * s + direction.z * c};
        double3 candidate{anchor.x + static_cast<f64>(direction.x * step), anchor.y,
                          anchor.z + static_cast<f64>(direction.z * step)};
        const unit* const well = get_gravity_well();
        const double3 centre = well != nullptr ? well->get_position() : anchor;
        const f32 distance = static_cast<f32>(structure_build_distance(centre, candidate));
        const float3 outward = (candidate - centre).to_float3();
        const f32 length = static_cast<f32>(structure_build_distance(centre, candidate));
        if (distance < range.min_value)
        {
            const float3 along = length > 0.f ? outward / length : float3{1.f, 0.f, 0.f};
            candidate = candidate + along * (range.min_value - distance + 1.f);
        }
        else if (distance > range.max_value)
        {
            const float3 along = length > 0.f ? outward / length * -1.f : float3{-1.f, 0.f, 0.f};
            candidate = candidate + along * (distance - range.max_value + 1.f);
        }
        return candidate;
    }

    std::optional<gravity_well_position> planet_data::find_structure_build_position(
        simulation& simulation, random_stream& stream, const player* player, const unit_definition& definition,
        const unit* near, const float_range& fractions) const
    {
        (void)simulation;
        unit* const well = get_gravity_well();
        if (well == nullptr)
        {
            return std::nullopt;
        }
        const f32 radius = structure_build_radius_of(definition);
        if (near != nullptr && near->get_definition()->build != nullptr && definition.build != nullptr &&
            definition.structure != nullptr)
        {
            if (const std::optional<float_range> range = get_structure_build_distance_range(definition, fractions))
            {
                const f32 angle = stream.next_float(0.f, structure_build_two_pi);
                float3 direction{std::cos(angle), 0.f, std::sin(angle)};
                double3 candidate = near->get_position();
                for (u32 i = 0; i < 100; ++i)
                {
                    const f32 step =
                        i == 0 ? 2.f * radius + 2.f * structure_build_radius_of(*near->get_definition()) : 2.f * radius;
                    candidate = step_structure_build_position(step, direction, *range, candidate, stream);
                    if (well->get_gravity_well_data()
                            ->make_position_in_move_area_query(candidate, player, this_unit.get(), radius)
                            .get_status()
                            .is_ok())
                    {
                        return gravity_well_position::make(well, candidate);
                    }
                }
            }
        }
        return find_structure_build_position_around_planet(stream, player, definition, fractions);
    }

    std::optional<gravity_well_position> planet_data::find_structure_build_position_around_planet(
        random_stream& stream, const player* player, const unit_definition& definition,
        const float_range& fractions) const
    {
        unit* const well = get_gravity_well();
        if (well == nullptr || definition.structure == nullptr || definition.build == nullptr)
        {
            return std::nullopt;
        }
        const std::optional<float_range> range = get_structure_build_distance_range(definition, fractions);
        if (!range.has_value())
        {
            return std::nullopt;
        }
        const f32 radius = structure_build_radius_of(definition);
        const gravity_well_data& well_data = *well->get_gravity_well_data();
        const double3 centre = well->get_position();
        const auto try_heading = [&](f32 heading) -> std::optional<gravity_well_position> {
            const f32 distance = structure_build_draw_distance(stream, *range);
            const double3 candidate{centre.x + static_cast<f64>(std::cos(heading) * distance), centre.y,
                                    centre.z + static_cast<f64>(std::sin(heading) * distance)};
            if (well_data.make_position_in_move_area_query(candidate, player, this_unit.get(), radius)
                    .get_status()
                    .is_ok())
            {
                return gravity_well_position::make(well, candidate);
            }
            return std::nullopt;
        };
        if (player != nullptr && !player->is_npc())
        {
            if (const std::optional<double3> point = well_data.get_edge_point_toward_most_threatened_phase_lane(player))
            {
                const f32 base =
                    std::atan2(static_cast<f32>(point->z - centre.z), static_cast<f32>(point->x - centre.x));
                for (u32 i = 0; i < 10; ++i)
                {
                    const f32 heading = base + stream.next_float(-10.f, 10.f) * structure_build_degrees_to_radians;
                    if (std::optional<gravity_well_position> found = try_heading(heading))
                    {
                        return found;
                    }
                }
            }
        }
        for (u32 i = 0; i < 10; ++i)
        {
            const f32 heading = stream.next_float(0.f, structure_build_two_pi);
            if (std::optional<gravity_well_position> found = try_heading(heading))
            {
                return found;
            }
        }
        return std::nullopt;
    }
} // namespace velk
