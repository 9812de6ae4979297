#include "engine/math/math_functions.h"

#include "engine/math/float3.h"
#include "engine/utility/assert.h"

#include <cerrno>

namespace velk
{
    f32 checked_sqrt(f32 value)
    {
        errno = 0;
        const f32 root = std::sqrt(value);
        VELK_ASSERT(errno == 0);
        return root;
    }

    float3 project_onto_direction(const float3& value, const float3& v)
    {
        VELK_ASSERT(v.is_normalized());
        return dot(value, v) * v;
    }
} // namespace velk
