#include "game/simulations/units/debris/spawn_debris.h"

#include "engine/math/math_functions.h"
#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "engine/utility/float_range.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/debris/unit_debris_definition.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <cmath>

namespace velk
{
    namespace
    {
        // The minimum when the range is empty or reversed (no draw), else
        // one draw in it.
        f32 spawn_debris_draw(random_stream& stream, const float_range& range)
        {
            if (range.min_value >= range.max_value)
            {
                return range.min_value;
            }
            return stream.next_float(range.min_value, range.max_value);
        }

        float3 spawn_debris_draw_direction(random_stream& stream)
        {
            const f32 x = stream.next_float(-1.f, 1.f);
            const f32 y = stream.next_float(-1.f, 1.f);
            const f32 z = stream.next_float(-1.f, 1.f);
            return float3(x, y, z).get_normalized_or_x_axis();
        }
    } // namespace

    void spawn_custom_debris_piece(simulation& simulation, unit& dead, const debris_data& entry)
    {
        VELK_ASSERT(dead.get_current_gravity_well() != nullptr);
        const unit_definition* piece = entry.unit.get();
        if (piece == nullptr || piece->debris == nullptr)
        {
            return;
        }
        const unit_debris_definition& debris = *piece->debris;
        random_stream& stream = simulation.get_random_stream();

        // Ticks of 10 ms; 99.99999 keeps whole multiples of a tick from
        // rounding up to the next one.
        const f32 lifetime = spawn_debris_draw(stream, debris.lifetime);
        const f64 lifetime_ticks = std::ceil(static_cast<f64>(lifetime) * 99.99999);
        const u64 now = simulation.get_current_tick().value();
        const u64 release = now + static_cast<u64>(std::max(lifetime_ticks, 0.0));
        if (!VELK_CHECK(release < simulation_tick().raw_value()))
        {
            return;
        }

        float3 linear_velocity;
        float3 angular_velocity;
        if (dead.has_physics_data())
        {
            const float3 direction = spawn_debris_draw_direction(stream);
            const f32 linear_speed = spawn_debris_draw(stream, debris.linear_speed);
            linear_velocity = direction * linear_speed + dead.get_physics_data().rigid_body.linear_velocity;
            const float3 axis = spawn_debris_draw_direction(stream);
            const f32 angular_speed = spawn_debris_draw(stream, debris.angular_speed);
            angular_velocity = axis * angular_speed;
        }

        // Where the piece sat on the hull, turned with the wreck.
        const galaxy_transform& wreck = dead.get_transform();
        galaxy_transform placed = galaxy_transform::transform(wreck, entry.basis.position);
        placed.basis = float3x3::multiply(entry.basis.rotation, wreck.basis);

        const u8 skin_offset = static_cast<u8>(stream.next_integer(0, 100));
        create_unit_params params(create_unit_source::spawn_debris, piece, placed);
        params.current_gravity_well = dead.get_current_gravity_well();
        params.is_unit_ai_enabled = false;
        params.debris_release_tick = simulation_tick(static_cast<u32>(release));
        params.initial_linear_velocity = linear_velocity;
        params.initial_angular_velocity = angular_velocity;
        params.random_skin_offset = skin_offset;
        simulation.get_units().stage_create_unit(params);
    }

    void spawn_debris(simulation& simulation, unit& dead)
    {
        const spawn_debris_definition* spawn = dead.get_definition()->spawn_debris.get();
        VELK_ASSERT(spawn != nullptr);
        if (spawn == nullptr || dead.get_current_gravity_well() == nullptr)
        {
            return;
        }
        for (const std::unique_ptr<debris_data>& entry : spawn->custom_debris)
        {
            if (entry != nullptr)
            {
                spawn_custom_debris_piece(simulation, dead, *entry);
            }
        }
    }
} // namespace velk
