#include "game/simulations/planets/planet_plate.h"

#include "engine/math/float3.h"
#include "engine/utility/assert.h"

#include <cmath>

namespace velk
{
    f32 normalize_plate_spin(f32 spin)
    {
        f32 spin_out = spin;
        if (spin > plate_full_turn)
        {
            spin_out = spin - plate_full_turn;
            if (spin_out >= plate_full_turn)
            {
                spin_out = plate_full_turn;
            }
        }
        else if (spin < 0.f)
        {
            spin_out = spin + plate_full_turn;
            if (!(spin_out > 0.f))
            {
                spin_out = 0.f;
            }
        }
        VELK_ASSERT(is_plate_spin_normalized(spin_out));
        return spin_out;
    }

    plate_spin_of_position get_plate_spin_of_position(const double3& centre, const double3& position)
    {
        const double3 difference = position - centre;
        const float3 vector{static_cast<f32>(difference.x), static_cast<f32>(difference.y),
                            static_cast<f32>(difference.z)};
        const f32 vector_length = length(vector);
        if (vector_length <= 1e-6f)
        {
            return {vector_length, 0.f};
        }
        const float3 direction = vector / vector_length;
        const float3 reference{1.f, 0.f, 0.f};
        const float3 normal = cross(reference, direction);
        // The sign comes from the side of the up axis; on the axis (+0 or -0) the angle counts as positive.
        const f32 sign = dot(normal, float3{0.f, 1.f, 0.f}) < 0.f ? -1.f : 1.f;
        return {vector_length, normalize_plate_spin(sign * std::atan2(length(normal), dot(reference, direction)))};
    }
} // namespace velk
