#pragma once

#include "engine/math/float3x3.h"
#include "game/simulations/core/double3.h"
#include "game/simulations/core/galaxy_offset_space.h"
#include "game/simulations/core/galaxy_transform.h"

#include <string>
#include <string_view>

namespace velk
{
    class serializer;
    struct to_string_params;
    struct galaxy_offset_with_rotation;

    // A displacement from something that moves, in world axes or in the axes
    // of the unit it belongs to.
    struct galaxy_offset
    {
        galaxy_offset_space space = galaxy_offset_space::global;
        float3 offset;

        friend bool operator==(const galaxy_offset&, const galaxy_offset&) = default;

        // The offset in world axes: in unit space x r0 + y r1 + z r2 of the
        // basis, in global space the offset itself.
        static float3 to_global(const galaxy_offset& offset, const float3x3& basis);

        // The position plus to_global, each component added in double precision.
        static double3 apply(const galaxy_offset& offset, const double3& position, const float3x3& basis);

        // The position as apply gives it; the basis is the rotation times the
        // given basis when the rotation is in unit space, else the rotation.
        static galaxy_transform apply_to_transform(const galaxy_offset_with_rotation& offset, const double3& position,
                                                   const float3x3& basis);

        // "{offset} ({space})" with the offset in the given number format.
        std::string to_string(const to_string_params& params) const;
    };

    // An offset that also turns what it places.
    struct galaxy_offset_with_rotation
    {
        galaxy_offset offset;
        galaxy_offset_space rotation_space = galaxy_offset_space::global;
        float3x3 rotation;
    };

    // An object with "space" (the space's integer value; a value out of range
    // is a reader error that leaves the space as it was) and "offset" (a
    // component that is not finite is a reader error).
    void serialize(serializer& s, galaxy_offset& offset);
} // namespace velk
