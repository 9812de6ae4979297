#pragma once

#include "engine/resources/resource_id.h"
#include "engine/resources/resource_ptr.h"
#include "engine/sounds/fmod_sound.h"
#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;

    // The "planet_elevators" part of a player definition: the decorative
    // towers a planet of the player shows and the cars running between
    // them. The meshes, the explosion effect and the cars' texture are kept
    // by id until the renderer that draws them resolves them; the cars'
    // drawing constants come with that renderer.
    struct planet_elevators_definition
    {
        // Bounds of what a definition may ask, checked when it is read:
        // each count sizes a loop or an allocation.
        static constexpr u64 max_elevator_count = 256;
        static constexpr f32 max_per_level_elevator_count = 64.f;
        static constexpr u64 max_car_count_per_elevator_connection = 64;
        static constexpr u64 max_car_path_count = 1024;
        static constexpr u64 max_elevator_mesh_count = 64;

        std::vector<resource_id> elevator_meshes;
        u64 starting_elevator_count = 0;
        f32 per_level_elevator_count = 0.f;
        resource_id explosion_effect;
        resource_ptr<fmod_sound> explosion_sound;
        u64 car_count_per_elevator_connection = 0;
        f32 car_max_travel_time = 0.f;
        f32 car_max_travel_time_offset = 0.f;
        f32 car_tangent_offset_distance = 0.f;
        u64 car_path_count = 0;
        f32 car_path_min_t_delta = 0.f;
        resource_id cars_texture_animation;
        f32 car_width = 0.f;
        f32 car_height = 0.f;
    };

    // The keys in the order of the fields, every one required. A count above
    // its bound, a negative or non-finite number is a reader error naming
    // its key, and the value reads as 0.
    void serialize(serializer& s, planet_elevators_definition& definition);

    // Every property required, without description; counts are integers
    // and the other numbers are numbers, all at least 0.
    json_schema_property make_json_schema_planet_elevators_definition();
} // namespace velk
