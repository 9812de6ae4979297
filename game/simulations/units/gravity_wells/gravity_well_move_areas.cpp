// The move areas of a gravity well: their rescaling by the radius modifier
// and the position queries the rest of the simulation asks of them.

#include "engine/math/float3x3.h"
#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        constexpr f32 move_area_two_pi = 6.2831855f;

        float2 move_area_planar_offset(const double3& well, const double3& position)
        {
            return {static_cast<f32>(position.x - well.x), static_cast<f32>(position.z - well.z)};
        }

        f32 move_area_distance(const double3& a, const double3& b)
        {
            return static_cast<f32>((a - b).length());
        }
    } // namespace

    const gravity_well_move_area_data& gravity_well_data::get_move_area_data(std::size_t index) const
    {
        VELK_ASSERT(index < move_area_count);
        return _move_area_datas[std::min(index, move_area_count - 1)];
    }

    void gravity_well_data::update_move_area_datas(const game_uniforms& uniforms, f32 min_inner_distance,
                                                   f32 fixture_radius)
    {
        for (std::size_t index = 0; index < move_area_count; ++index)
        {
            rescale_move_area(index, min_inner_distance, fixture_radius);
        }
        cache_move_area_polygons_for_rendering(uniforms);
    }

    void gravity_well_data::rescale_move_area(std::size_t index, f32 min_inner_distance, f32 fixture_radius)
    {
        gravity_well_move_area_data& area = _move_area_datas[index];
        if (area.initial_sockets.circles.empty())
        {
            return;
        }
        area.current_sockets = area.initial_sockets;
        const f32 r0 = area.initial_sockets.circles.front().radius;
        // Every circle scales by r / r0: an area whose first radius is not a
        // positive finite number cannot be scaled (the division would leave
        // infinite or NaN circles that later become grid cells), so it stays
        // as it was made.
        if (!(r0 > 0.f) || !std::isfinite(r0))
        {
            if (!_has_reported_unscalable_move_area)
            {
                _has_reported_unscalable_move_area = true;
                VELK_ALERT("gravity_well_data::update_move_area_datas: move area {} of {} has first radius {}; left "
                           "unscaled",
                           index, this_unit.get() != nullptr ? this_unit.get()->to_string() : std::string("null"), r0);
            }
            return;
        }
        const gravity_well_radius_modifier_values& values = _gravity_well_radius_modifier_values;
        const f32 scalar_factor = values.scalar >= 0.f ? 1.f + values.scalar : 1.f / (1.f - values.scalar);
        const f32 factor = std::max(0.f, (1.f + values.additive) * scalar_factor);
        const f32 r = std::max(factor * r0, min_inner_distance + fixture_radius);
        const f32 ratio = r / r0;
        for (circle& each : area.current_sockets.circles)
        {
            each.center.x *= ratio;
            each.center.y *= ratio;
            each.radius *= ratio;
        }
    }

    void gravity_well_data::update_gravity_well_radius_modifier_values(
        const gravity_well_radius_modifier_values& values, f32 min_inner_distance)
    {
        const unit* primary_fixture = get_primary_fixture();
        if (!VELK_CHECK(primary_fixture != nullptr && primary_fixture->is_planet()))
        {
            return;
        }
        if (values == _gravity_well_radius_modifier_values)
        {
            return;
        }
        _gravity_well_radius_modifier_values = values;
        update_move_area_datas(primary_fixture->get_simulation()->get_uniforms(), min_inner_distance,
                               primary_fixture->get_definition()->spatial.radius);
    }

    f32 gravity_well_data::get_outer_move_area_radius() const
    {
        const std::vector<circle>& circles = _move_area_datas[1].current_sockets.circles;
        if (!VELK_CHECK(!circles.empty()))
        {
            return 0.f;
        }
        f32 radius = std::numeric_limits<f32>::lowest();
        for (const circle& each : circles)
        {
            radius = std::max(radius, length(each.center) + each.radius);
        }
        return radius;
    }

    gravity_well_move_area_sphere gravity_well_data::get_move_area_bounding_sphere(std::size_t index) const
    {
        const circle bounds = get_move_area_data(index).current_sockets.get_bounds();
        const double3 well = get_unit().get_position();
        return {{well.x + bounds.center.x, well.y, well.z + bounds.center.y}, bounds.radius};
    }

    gravity_well_move_area_sphere gravity_well_data::get_closest_move_area_sphere(const double3& position) const
    {
        const double3 well = get_unit().get_position();
        const closest_circle closest =
            _move_area_datas[0].current_sockets.get_closest_circle(move_area_planar_offset(well, position));
        return {{well.x + closest.circle.center.x, well.y, well.z + closest.circle.center.y}, closest.circle.radius};
    }

    bool gravity_well_data::is_position_in_move_area(std::size_t index, const double3& position) const
    {
        const float2 offset = move_area_planar_offset(get_unit().get_position(), position);
        const std::vector<circle>& circles = get_move_area_data(index).current_sockets.circles;
        return std::any_of(circles.begin(), circles.end(),
                           [&offset](const circle& each) { return !(length(offset - each.center) > each.radius); });
    }

    double3 gravity_well_data::constrain_position_to_move_area(std::size_t index, const double3& position) const
    {
        const double3 well = get_unit().get_position();
        const closest_circle closest =
            get_move_area_data(index).current_sockets.get_closest_circle(move_area_planar_offset(well, position));
        return {well.x + closest.closest_point.x, well.y, well.z + closest.closest_point.y};
    }

    unit* gravity_well_data::find_unit_blocking_position(const double3& position, const player* ignored_player,
                                                         f32 min_clearance, bool use_build_radius) const
    {
        for (unit* each : _all_units)
        {
            if (each->get_health().is_dead())
            {
                continue;
            }
            const unit_definition& definition = *each->get_definition();
            if (definition.debris != nullptr)
            {
                continue;
            }
            if (ignored_player != nullptr && each->get_owner_player() == ignored_player &&
                definition.physics != nullptr &&
                (definition.physics->can_move_linear || definition.physics->can_strafe_linear))
            {
                continue;
            }
            f32 radius = definition.spatial.radius;
            if (use_build_radius && definition.build != nullptr && definition.build->build_radius.has_value())
            {
                radius = *definition.build->build_radius;
            }
            if (move_area_distance(position, each->get_position()) - radius < min_clearance)
            {
                return each;
            }
        }
        return nullptr;
    }

    position_in_move_area_query gravity_well_data::make_position_in_move_area_query(const double3& position,
                                                                                    const player* ignored_player,
                                                                                    const unit* distance_check_origin,
                                                                                    f32 min_clearance) const
    {
        VELK_ASSERT(distance_check_origin == nullptr || distance_check_origin == get_primary_fixture());
        position_in_move_area_query query;
        query.position = position;
        query.is_in_move_area = is_position_in_move_area(1, position);
        query.blocking_unit = find_unit_blocking_position(position, ignored_player, min_clearance, true);
        if (distance_check_origin != nullptr && VELK_CHECK(distance_check_origin->is_planet()))
        {
            query.has_distance_check = true;
            query.is_within_structure_build_distance =
                distance_check_origin->get_planet_data()->is_position_and_radius_in_build_area(position, min_clearance);
        }
        return query;
    }

    simulation_query_status position_in_move_area_query::get_status() const
    {
        if (!is_in_move_area)
        {
            return simulation_query_status_type::position_is_not_within_gravity_well;
        }
        if (has_distance_check && !is_within_structure_build_distance)
        {
            return simulation_query_status_type::position_is_not_within_structure_build_distance;
        }
        if (blocking_unit == nullptr)
        {
            return simulation_query_status_type::ok;
        }
        return simulation_query_status_type::position_has_overlapped_unit;
    }

    gravity_well_position gravity_well_data::make_random_position_in_move_area(random_stream& stream, std::size_t index,
                                                                               const float_range& fraction) const
    {
        unit* const well = this_unit.get();
        const unit* fixture = get_primary_fixture();
        if (!VELK_CHECK(fixture != nullptr))
        {
            return {well, {}};
        }
        const gravity_well_move_area_sphere bounds = get_move_area_bounding_sphere(index);
        const double3 well_position = well->get_position();
        const f32 bounds_x = static_cast<f32>(bounds.center.x - well_position.x);
        const f32 bounds_z = static_cast<f32>(bounds.center.z - well_position.z);
        const f32 fixture_radius = fixture->get_definition()->spatial.radius;
        const f32 span = bounds.radius - fixture_radius;
        const f32 low = span * fraction.min_value + fixture_radius;
        const f32 high = span * fraction.max_value + fixture_radius;
        VELK_ASSERT(fraction.max_value >= fraction.min_value);
        const f32 distance = low >= high ? low : stream.next_float(low, high);
        const f32 angle = stream.next_float(0.f, move_area_two_pi);
        const float2 point{bounds_x + distance * std::sin(angle), bounds_z + distance * std::cos(angle)};
        const float2 constrained = get_move_area_data(index).current_sockets.get_closest_circle(point).closest_point;
        gravity_well_position result;
        result.gravity_well = well;
        result.offset.offset = {constrained.x, 0.f, constrained.y};
        return result;
    }

    std::optional<gravity_well_position> gravity_well_data::find_free_random_position_in_move_area(
        random_stream& stream, const player* ignored_player, std::size_t index, f32 min_clearance,
        const float_range& fraction) const
    {
        const unit& well = get_unit();
        for (u32 attempt = 0; attempt < 25; ++attempt)
        {
            const gravity_well_position candidate = make_random_position_in_move_area(stream, index, fraction);
            const double3 world =
                galaxy_offset::apply(candidate.offset, well.get_position(), well.get_transform().basis);
            if (find_unit_blocking_position(world, ignored_player, min_clearance, true) == nullptr)
            {
                return candidate;
            }
        }
        return std::nullopt;
    }

    gravity_well_position gravity_well_data::make_random_position(random_stream& stream, const double3& center,
                                                                  const float_range& range) const
    {
        const f32 distance =
            range.min_value >= range.max_value ? range.min_value : stream.next_float(range.min_value, range.max_value);
        const f32 angle = stream.next_float(0.f, move_area_two_pi);
        const double3 point{center.x + static_cast<f64>(distance * std::sin(angle)), center.y,
                            center.z + static_cast<f64>(distance * std::cos(angle))};
        gravity_well_position result;
        result.gravity_well = this_unit.get();
        const double3 offset = point - get_unit().get_position();
        result.offset.offset = {static_cast<f32>(offset.x), static_cast<f32>(offset.y), static_cast<f32>(offset.z)};
        return result;
    }

    std::optional<gravity_well_position> gravity_well_data::find_free_random_position(
        random_stream& stream, std::size_t index, const player* ignored_player, const double3& center,
        f32 min_clearance, const float_range& range) const
    {
        const unit& well = get_unit();
        for (u32 attempt = 0; attempt < 25; ++attempt)
        {
            const gravity_well_position candidate = make_random_position(stream, center, range);
            const double3 world =
                galaxy_offset::apply(candidate.offset, well.get_position(), well.get_transform().basis);
            const double3 constrained = constrain_position_to_move_area(index, world);
            if (find_unit_blocking_position(constrained, ignored_player, min_clearance, true) == nullptr)
            {
                return gravity_well_position::make(this_unit.get(), constrained);
            }
        }
        return std::nullopt;
    }
} // namespace velk
