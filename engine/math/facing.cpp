#include "engine/math/facing.h"

#include "engine/math/math_functions.h"
#include "engine/utility/assert.h"

#include <cmath>
#include <limits>

namespace velk
{
    std::string_view facing_to_string(facing value)
    {
        switch (value)
        {
        case facing::up:
            return "up";
        case facing::down:
            return "down";
        case facing::left:
            return "left";
        case facing::right:
            return "right";
        case facing::front:
            return "front";
        case facing::back:
            return "back";
        case facing::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }

    float3 get_facing_direction(const float3x3& basis, facing value)
    {
        switch (value)
        {
        case facing::up:
            return basis.r1;
        case facing::down:
            return -basis.r1;
        case facing::left:
            return -basis.r0;
        case facing::right:
            return basis.r0;
        case facing::front:
            return basis.r2;
        case facing::back:
            return -basis.r2;
        case facing::count:
            VELK_ASSERT(false);
            return {};
        }
        return {};
    }

    facing find_facing(const float3& direction, const float3x3& basis)
    {
        bool facing_found = false;
        facing best = facing::front;
        f32 best_angle = std::numeric_limits<f32>::infinity();
        for (u32 i = 0; i < static_cast<u32>(facing::count); ++i)
        {
            const facing candidate = static_cast<facing>(i);
            const f32 cosine = clamp_value(dot(direction, get_facing_direction(basis, candidate)), -1.f, 1.f);
            const f32 angle = std::acos(cosine);
            if (angle < best_angle)
            {
                best_angle = angle;
                best = candidate;
                facing_found = true;
            }
        }
        VELK_ASSERT(facing_found);
        return best;
    }
} // namespace velk
