#include "game/simulations/entities/entity.h"

#include "engine/utility/assert.h"

namespace velk
{
    entity::~entity() = default;

    void entity::set_id(entity_id id)
    {
        // The registry files the entity under its first id: a second one
        // would leave the registry pointing at an entity that no longer
        // answers to it.
        if (!VELK_CHECK(!_id.has_value()))
        {
            return;
        }
        _id = id;
    }

    std::string to_string_or_null(const entity* named)
    {
        return named != nullptr ? named->to_string() : std::string("null");
    }
} // namespace velk
