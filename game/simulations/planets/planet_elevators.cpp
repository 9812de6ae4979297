#include "game/simulations/planets/planet_elevators.h"

#include "engine/random/random_stream.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/serialization/serialize_with_default.h"
#include "engine/utility/assert.h"
#include "engine/utility/get_monotonic_nanoseconds.h"
#include "game/simulations/planets/planet_elevators_definition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        constexpr u32 planet_elevator_basis_attempt_count = 50;

        float3 planet_elevator_random_unit_vector(random_stream& stream)
        {
            float3 drawn;
            drawn.x = stream.next_float(-1.f, 1.f);
            drawn.y = stream.next_float(-1.f, 1.f);
            drawn.z = stream.next_float(-1.f, 1.f);
            return drawn.get_normalized_or_x_axis();
        }

        f32 planet_elevator_nearest_distance(const std::vector<planet_elevator_instance>& instances,
                                             const float3& candidate)
        {
            f32 nearest = std::numeric_limits<f32>::infinity();
            for (const planet_elevator_instance& each : instances)
            {
                nearest = std::min(nearest, length(candidate - each.basis.position));
            }
            return nearest;
        }
    } // namespace

    u64 get_planet_elevator_target_count(const planet_elevators_definition& definition, std::optional<i32> level)
    {
        if (!level.has_value() || *level <= 0)
        {
            return 0;
        }
        const f32 per_level = std::round(static_cast<f32>(*level) * definition.per_level_elevator_count);
        const f64 target =
            static_cast<f64>(definition.starting_elevator_count) + static_cast<f64>(std::max(per_level, 0.f));
        // A high level never asks for more elevators than a definition may.
        return static_cast<u64>(std::min(target, static_cast<f64>(planet_elevators_definition::max_elevator_count)));
    }

    std::vector<planet_elevator_basis> planet_elevators::update(const planet_elevator_context& context,
                                                                bool play_effects)
    {
        std::vector<planet_elevator_basis> explosions;
        if (!context.can_have_planet_elevators)
        {
            return explosions;
        }
        const u64 target = context.owner_definition != nullptr
                               ? get_planet_elevator_target_count(*context.owner_definition, context.level)
                               : 0;
        bool has_changed = false;
        while (elevator_instances.size() < target)
        {
            random_stream stream(static_cast<u64>(get_monotonic_nanoseconds()));
            add_elevator(context, stream);
            has_changed = true;
        }
        while (elevator_instances.size() > target)
        {
            const std::optional<planet_elevator_basis> removed = remove_last_elevator();
            if (play_effects && context.owner_definition != nullptr && removed.has_value())
            {
                explosions.push_back(*removed);
            }
            has_changed = true;
        }
        if (has_changed)
        {
            rebuild_connections(context);
        }
        return explosions;
    }

    void planet_elevators::add_elevator(const planet_elevator_context& context, random_stream& stream)
    {
        if (!VELK_CHECK(context.owner_definition != nullptr))
        {
            return;
        }
        const std::vector<resource_id>& meshes = context.owner_definition->elevator_meshes;
        const u64 mesh_index = meshes.empty() ? 0 : stream.next_integer(0, meshes.size() - 1);
        planet_elevator_instance instance;
        instance.id = next_elevator_id;
        instance.mesh_index = mesh_index;
        instance.basis = make_elevator_basis(context, stream);
        elevator_instances.push_back(std::move(instance));
        ++next_elevator_id;
    }

    std::optional<planet_elevator_basis> planet_elevators::remove_last_elevator()
    {
        if (!VELK_CHECK(!elevator_instances.empty()))
        {
            return std::nullopt;
        }
        const planet_elevator_basis removed = elevator_instances.back().basis;
        elevator_instances.pop_back();
        return removed;
    }

    planet_elevator_basis planet_elevators::make_elevator_basis(const planet_elevator_context& context,
                                                                random_stream& stream) const
    {
        const f32 radius = context.surface_radius;
        const f32 spacing = radius * context.min_buffer_distance_surface_radius_scalar;
        float3 position;
        std::optional<f32> fallback_nearest;
        for (u32 attempt = 0; attempt < planet_elevator_basis_attempt_count; ++attempt)
        {
            const float3 candidate = planet_elevator_random_unit_vector(stream) * radius;
            if (elevator_instances.empty())
            {
                position = candidate;
                fallback_nearest.reset();
                break;
            }
            const f32 nearest = planet_elevator_nearest_distance(elevator_instances, candidate);
            if (nearest > spacing)
            {
                position = candidate;
                fallback_nearest.reset();
                break;
            }
            if (!fallback_nearest.has_value() || nearest > *fallback_nearest)
            {
                fallback_nearest = nearest;
                position = candidate;
            }
        }
        const float3 up = position.get_normalized_or_x_axis();
        const float3 d = planet_elevator_random_unit_vector(stream);
        const float3 forward = (d - up * dot(d, up)).get_normalized_or_x_axis();
        return {position, float3x3::make_rotation_forward_up(forward, up)};
    }

    void planet_elevators::rebuild_connections(const planet_elevator_context& context)
    {
        const f32 reach = context.surface_radius * context.max_connection_distance_surface_radius_scalar;
        for (planet_elevator_instance& each : elevator_instances)
        {
            each.connection_indices.clear();
        }
        for (u64 i = 0; i < elevator_instances.size(); ++i)
        {
            for (u64 j = i + 1; j < elevator_instances.size(); ++j)
            {
                if (length(elevator_instances[i].basis.position - elevator_instances[j].basis.position) < reach)
                {
                    elevator_instances[i].connection_indices.push_back(j);
                    elevator_instances[j].connection_indices.push_back(i);
                }
            }
        }
    }

    void serialize(serializer& s, planet_elevator_basis& basis)
    {
        serialize_finite_float3(s, "position", basis.position);
        serialize_finite_float3x3(s, "rotation", basis.rotation);
    }

    void serialize(serializer& s, planet_elevator_instance& instance)
    {
        serialize_size(s, "id", instance.id);
        serialize(s, "basis", instance.basis);
        serialize_size(s, "mesh_index", instance.mesh_index);
        serialize_vector(s, "connection_indices", instance.connection_indices, {},
                         planet_elevators_definition::max_elevator_count);
    }

    void serialize(serializer& s, planet_elevators& elevators)
    {
        serialize_with_default(s, "last_known_owner_player", elevators.last_known_owner_player, player_index{});
        serialize_vector(s, "elevator_instances", elevators.elevator_instances, {},
                         planet_elevators_definition::max_elevator_count);
        serialize_size(s, "next_elevator_id", elevators.next_elevator_id);
        if (!s.is_reading())
        {
            return;
        }
        const u64 count = elevators.elevator_instances.size();
        for (u64 i = 0; i < count; ++i)
        {
            const planet_elevator_instance& each = elevators.elevator_instances[i];
            const bool is_bad_connection =
                std::any_of(each.connection_indices.begin(), each.connection_indices.end(),
                            [&](u64 connected) { return connected >= count || connected == i; });
            if (is_bad_connection || each.mesh_index >= planet_elevators_definition::max_elevator_mesh_count ||
                each.id >= elevators.next_elevator_id)
            {
                s.get_reader().add_error(
                    fmt::format("elevator {} has a connection, mesh or id out of range. key=elevator_instances", i));
                elevators.elevator_instances.clear();
                return;
            }
        }
    }

    void planet_elevator_cars::setup_car_paths(const planet_elevators_definition* definition, u64 player_id)
    {
        if (!VELK_CHECK(_car_paths.empty()))
        {
            return;
        }
        random_stream stream(player_id);
        if (definition == nullptr)
        {
            return;
        }
        _elevator_connection_car_count = definition->car_count_per_elevator_connection;
        _max_travel_time = definition->car_max_travel_time;
        _tangent_offset_distance = definition->car_tangent_offset_distance;
        const f32 min_t_delta = definition->car_path_min_t_delta;
        if (!(min_t_delta > 0.f))
        {
            VELK_ALERT("car_path_min_t_delta must be > 0.f");
            return;
        }
        _car_paths.reserve(definition->car_path_count);
        for (u64 i = 0; i < definition->car_path_count; ++i)
        {
            planet_elevator_car_path& path = _car_paths.emplace_back();
            path.begin_t = stream.next_float(0.f, std::max(1.f - min_t_delta, 0.f));
            // The draw may round a hair past its upper bound.
            path.end_t = std::min(stream.next_float(std::min(path.begin_t + min_t_delta, 1.f), 1.f), 1.f);
            path.travel_time_offset = stream.next_float(0.f, std::max(definition->car_max_travel_time_offset, 0.f));
            path.is_forward = stream.next_float(0.f, 1.f) < 0.5f;
        }
    }

    void planet_elevator_cars::clear()
    {
        _car_paths.clear();
        _elevator_connection_car_count = 0;
        _max_travel_time = 0.f;
        _tangent_offset_distance = 0.f;
    }

    std::optional<planet_elevator_car_transform> planet_elevator_cars::get_car_transform(
        f64 elapsed_seconds, const float3& start, const float3& end, const float3& direction, const float3& tangent,
        const float3& up, u64 elevator_id, u64 connection_index, u64 car_index) const
    {
        if (_car_paths.empty() || !(_max_travel_time > 0.f))
        {
            return std::nullopt;
        }
        const planet_elevator_car_path& path =
            _car_paths[(elevator_id + connection_index + car_index) % _car_paths.size()];
        const f64 x = (static_cast<f64>(path.travel_time_offset) + elapsed_seconds) / _max_travel_time;
        const f32 f = static_cast<f32>(x - std::floor(x));
        const f32 t = path.is_forward ? f : 1.f - f;
        const f32 s = std::clamp((t - path.begin_t) / (path.end_t - path.begin_t), 0.f, 1.f);
        if (!(s > 0.f && s < 1.f))
        {
            return std::nullopt;
        }
        const float3 facing = path.is_forward ? direction : -direction;
        planet_elevator_car_transform result;
        result.rotation = float3x3::make_rotation_forward_up(facing, up);
        const f32 lane = static_cast<f32>(car_index / 2) * (car_index % 2 == 1 ? 1.f : -1.f);
        result.position = start + (end - start) * s + tangent * (lane * _tangent_offset_distance);
        const f32 position_length = length(result.position);
        if (position_length > float3::min_normalize_length)
        {
            result.position = result.position * (length(start) / position_length);
        }
        return result;
    }

    void serialize(serializer& s, planet_elevator_car_path& path)
    {
        serialize(s, "is_forward", path.is_forward);
        serialize_finite(s, "begin_t", path.begin_t);
        serialize_finite(s, "end_t", path.end_t);
        serialize_finite(s, "travel_time_offset", path.travel_time_offset);
    }

    void serialize(serializer& s, planet_elevator_cars& cars)
    {
        serialize_vector(s, "car_paths", cars._car_paths, {}, planet_elevators_definition::max_car_path_count);
        serialize_size(s, "elevator_connection_car_count", cars._elevator_connection_car_count);
        serialize_finite(s, "max_travel_time", cars._max_travel_time);
        serialize_finite(s, "tangent_offset_distance", cars._tangent_offset_distance);
        if (!s.is_reading())
        {
            return;
        }
        const bool are_paths_valid =
            std::all_of(cars._car_paths.begin(), cars._car_paths.end(), [](const planet_elevator_car_path& path) {
                return path.begin_t >= 0.f && path.begin_t <= path.end_t && path.end_t <= 1.f;
            });
        if (!are_paths_valid ||
            cars._elevator_connection_car_count > planet_elevators_definition::max_car_count_per_elevator_connection)
        {
            s.get_reader().add_error("a car path or the car count is out of range. key=car_paths");
            cars.clear();
        }
    }
} // namespace velk
