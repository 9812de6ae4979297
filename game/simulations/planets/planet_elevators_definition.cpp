#include "game/simulations/planets/planet_elevators_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_vector.h"

#include <fmt/format.h>

#include <string>

namespace velk
{
    namespace
    {
        void planet_elevators_serialize_count(serializer& s, std::string_view key, u64& count, u64 max_count)
        {
            serialize_size(s, key, count);
            if (s.is_reading() && count > max_count)
            {
                s.get_reader().add_error(fmt::format("{} is above {}. key={}", count, max_count, key));
                count = 0;
            }
        }

        void planet_elevators_serialize_not_negative(serializer& s, std::string_view key, f32& value)
        {
            serialize_finite(s, key, value);
            if (s.is_reading() && value < 0.f)
            {
                s.get_reader().add_error(fmt::format("{} must be >= 0. key={}", value, key));
                value = 0.f;
            }
        }

        void planet_elevators_serialize_bounded(serializer& s, std::string_view key, f32& value, f32 max_value)
        {
            planet_elevators_serialize_not_negative(s, key, value);
            if (s.is_reading() && value > max_value)
            {
                s.get_reader().add_error(fmt::format("{} is above {}. key={}", value, max_value, key));
                value = 0.f;
            }
        }
    } // namespace

    void serialize(serializer& s, planet_elevators_definition& definition)
    {
        using limits = planet_elevators_definition;
        serialize_vector(s, "elevator_meshes", definition.elevator_meshes, {}, limits::max_elevator_mesh_count);
        planet_elevators_serialize_count(s, "starting_elevator_count", definition.starting_elevator_count,
                                         limits::max_elevator_count);
        planet_elevators_serialize_bounded(s, "per_level_elevator_count", definition.per_level_elevator_count,
                                           limits::max_per_level_elevator_count);
        serialize_resource_id(s, "explosion_effect", definition.explosion_effect);
        serialize(s, "explosion_sound", definition.explosion_sound);
        planet_elevators_serialize_count(s, "car_count_per_elevator_connection",
                                         definition.car_count_per_elevator_connection,
                                         limits::max_car_count_per_elevator_connection);
        planet_elevators_serialize_not_negative(s, "car_max_travel_time", definition.car_max_travel_time);
        planet_elevators_serialize_not_negative(s, "car_max_travel_time_offset", definition.car_max_travel_time_offset);
        planet_elevators_serialize_not_negative(s, "car_tangent_offset_distance",
                                                definition.car_tangent_offset_distance);
        planet_elevators_serialize_count(s, "car_path_count", definition.car_path_count, limits::max_car_path_count);
        planet_elevators_serialize_not_negative(s, "car_path_min_t_delta", definition.car_path_min_t_delta);
        serialize_resource_id(s, "cars_texture_animation", definition.cars_texture_animation);
        planet_elevators_serialize_not_negative(s, "car_width", definition.car_width);
        planet_elevators_serialize_not_negative(s, "car_height", definition.car_height);
    }

    json_schema_property make_json_schema_planet_elevators_definition()
    {
        const auto ref = [](std::string_view name) {
            return json_schema_property::from_ref(make_json_schema_def_ref(name));
        };
        const auto count = [] {
            json_schema_number_range range;
            range.set_integer_minimum(0, false);
            return json_schema_property::from_integer_range(range);
        };
        const auto number = [] {
            json_schema_number_range range;
            range.set_minimum(0.f, false);
            return json_schema_property::from_number_range(range);
        };
        json_schema_object object;
        const auto add = [&object](std::string name, json_schema_property property) {
            object.add_property_with_description_and_required(std::move(name), std::move(property), "", true);
        };
        add("elevator_meshes", json_schema_property::from_items(json_schema_items::from_property(ref("mesh_ptr"))));
        add("starting_elevator_count", count());
        add("per_level_elevator_count", number());
        add("explosion_effect", ref("particle_effect_definition_ptr"));
        add("explosion_sound", ref("sound_ptr"));
        add("car_count_per_elevator_connection", count());
        add("car_max_travel_time", number());
        add("car_max_travel_time_offset", number());
        add("car_tangent_offset_distance", number());
        add("car_path_count", count());
        add("car_path_min_t_delta", number());
        add("cars_texture_animation", ref("file_texture_animation_ptr"));
        add("car_width", number());
        add("car_height", number());
        add("car_basic_constants", ref("prim3d_basic_cb_data"));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
