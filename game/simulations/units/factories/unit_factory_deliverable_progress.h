#pragma once

#include "engine/serialization/value_compression.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/time/simulation_tick.h"

#include <string_view>
#include <vector>

namespace velk
{
    class serializer;
    class unit_definition;

    // One unit a planet garrison is producing.
    struct unit_factory_deliverable_progress
    {
        const velk::unit_definition* unit_definition = nullptr;
        f32 percentage_progress = 0.f;
        simulation_tick last_update_tick;
    };

    // "unit_definition" (its definition index, left out when none),
    // "percentage_progress", "last_update_tick" (which must be set to be
    // written; a read "no value" keeps the previous tick).
    void serialize(serializer& s, unit_factory_deliverable_progress& progress);
    // The entries under the key in order; reading a count above max_count
    // reports a size overflow and reads nothing.
    void serialize_unit_factory_deliverables(serializer& s, std::string_view key,
                                             std::vector<unit_factory_deliverable_progress>& deliverables,
                                             const size_compression& compression, u64 max_count);
    // The text checksum of the definition's id (0 for none) + F(progress) +
    // the tick's 32 bits (0xFFFFFFFF for none).
    u32& make_checksum_unit_factory_deliverable_progress(u32& out, const unit_factory_deliverable_progress& progress);
} // namespace velk
