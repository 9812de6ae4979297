#include "game/game_client/make_world_transform.h"

namespace velk
{
    transform make_world_transform(const transform& world, const float3& local_position,
                                   const float3x3& local_orientation)
    {
        return {world.position + local_position * world.rotation, local_orientation * world.rotation};
    }
} // namespace velk
