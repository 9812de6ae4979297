#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/factories/unit_factory_deliverable_progress.h"

#include <vector>

namespace velk
{
    class serializer;

    // One player's garrison at one planet. So far the units its factories
    // are producing for it; the garrison units, the arrival passes and the
    // behaviour come with the player garrisons.
    struct player_planet_garrison_data
    {
        // In start order.
        std::vector<unit_factory_deliverable_progress> unit_factory_deliverables;
    };

    // "unit_factory_deliverables". A saved entry without its last update
    // tick is a reader error: such an entry could not be written again.
    void serialize(serializer& s, player_planet_garrison_data& garrison);
    // The entries' checksums, position-weighted.
    u32 make_checksum(const player_planet_garrison_data& garrison);
} // namespace velk
