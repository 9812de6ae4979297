#include "game/simulations/units/physics/unit_physics_definition.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, unit_physics_definition& definition)
    {
        serialize_bool_with_default(s, "can_move_linear", definition.can_move_linear, false);
        serialize_bool_with_default(s, "can_move_angular", definition.can_move_angular, false);
    }
} // namespace velk
