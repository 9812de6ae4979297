// Reads arbitrary bytes as the JSON text of a planet's saved elevators and a
// player's saved elevator cars, then draws every car the read records allow;
// nothing may crash or assert, whatever the text.

#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/planets/planet_elevators.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool report_unused_keys = false;
    velk::json_string_reader reader(std::string(reinterpret_cast<const char*>(data), size), report_unused_keys);
    velk::planet_elevators elevators;
    velk::planet_elevator_cars cars;
    velk::serialize(reader.get_serializer(), "elevators", elevators);
    velk::serialize(reader.get_serializer(), "cars", cars);

    velk::planet_elevator_context context;
    context.surface_radius = 10.f;
    context.max_connection_distance_surface_radius_scalar = 0.5f;
    elevators.rebuild_connections(context);
    const velk::float3 up{0.f, 0.f, 1.f};
    const velk::float3 direction{1.f, 0.f, 0.f};
    const velk::float3 tangent{0.f, 1.f, 0.f};
    for (const velk::planet_elevator_instance& each : elevators.elevator_instances)
    {
        for (velk::u64 connection = 0; connection < each.connection_indices.size(); ++connection)
        {
            for (velk::u64 car = 0; car < cars.get_elevator_connection_car_count(); ++car)
            {
                static_cast<void>(cars.get_car_transform(1.5, each.basis.position, {0.f, 10.f, 0.f}, direction, tangent,
                                                         up, each.id, connection, car));
            }
        }
    }
    return 0;
}
