#include "engine/math/solve_intercept_times.h"

#include <cmath>

namespace velk
{
    inplace_vector<f32, 2> solve_intercept_times(const float3& shooter_position, f32 projectile_speed,
                                                 const float3& target_position, const float3& target_velocity)
    {
        inplace_vector<f32, 2> times;
        if (shooter_position == target_position)
        {
            times.push_back(0.f);
            return times;
        }
        const float3 d = target_position - shooter_position;
        const f32 a = dot(target_velocity, target_velocity) - projectile_speed * projectile_speed;
        const f32 b = 2.f * dot(d, target_velocity);
        if (a == 0.f)
        {
            return times;
        }
        const f32 disc = b * b - 4.f * dot(d, d) * a;
        if (disc > 0.f)
        {
            const f32 root = std::sqrt(disc);
            times.push_back((root - b) * (0.5f / a));
            times.push_back((-b - root) * (0.5f / a));
        }
        else if (disc == 0.f)
        {
            times.push_back(-0.5f / a * b);
        }
        return times;
    }
} // namespace velk
