#include "game/simulations/planets/usable_structure_stack.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    void serialize(serializer& s, usable_structure_stack& stack)
    {
        serialize_definition_ptr(s, "structure_def", stack.structure_def);
        serialize_size(s, "building_count", stack.building_count);
        serialize_size(s, "finished_building_count", stack.finished_building_count);
    }
} // namespace velk
