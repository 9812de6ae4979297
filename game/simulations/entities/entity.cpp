#include "game/simulations/entities/entity.h"

#include "engine/utility/assert.h"

namespace velk
{
    entity::~entity() = default;

    void entity::set_id(entity_id id)
    {
        VELK_ASSERT(!_id.has_value());
        _id = id;
    }
} // namespace velk
