#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <vector>

namespace velk
{
    class serializer;

    // The component of an asteroid: the planet it belongs to and the
    // structures built on it, the last one being its current extractor.
    struct asteroid_data
    {
        unit* planet_owner = nullptr;
        std::vector<unit*> attached_structures;

        // The current extractor; none when nothing was built on it.
        unit* get_last_structure() const { return attached_structures.empty() ? nullptr : attached_structures.back(); }

        // The teardown checks: detached from its planet, then from every
        // structure; a failure is reported.
        bool check_teardown() const;

        this_unit_ptr this_unit;
    };

    // "planet_owner" and "attached_structures" (entity ids, linked once the
    // whole state is read).
    void serialize(serializer& s, asteroid_data& data);
    // The position-weighted ids of the attached structures plus the owner
    // planet's id.
    u32 make_checksum(const asteroid_data& data);
} // namespace velk
