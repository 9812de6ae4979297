#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;
    class unit_definition;

    // How many structures of one kind a planet is building and has built.
    struct usable_structure_stack
    {
        const unit_definition* structure_def = nullptr;
        u64 building_count = 0;
        u64 finished_building_count = 0;
    };

    // "structure_def" (the definition's index, none for no definition),
    // "building_count", "finished_building_count". Needs the simulation
    // serializer params.
    void serialize(serializer& s, usable_structure_stack& stack);
} // namespace velk
