#pragma once

#include "game/simulations/core/galaxy_offset.h"
#include "game/simulations/entities/entity.h"

#include <optional>
#include <string>

namespace velk
{
    class serializer;
    class unit;

    // The plain copy of a destination that commands store: the target by id.
    struct destination_snapshot
    {
        // No value when the destination has no target.
        entity_id unit_id;
        std::optional<galaxy_offset> offset;

        friend bool operator==(const destination_snapshot&, const destination_snapshot&) = default;
    };

    // "unit_id" (left out without a target) and the optional "offset".
    void serialize(serializer& s, destination_snapshot& snapshot);

    // Where to go: a unit, or a point relative to it. A destination may have
    // no target; everything but to_string, get_gravity_well and make_snapshot
    // then asserts "has_value()".
    struct destination
    {
        unit* target = nullptr;
        // Relative to the target.
        std::optional<galaxy_offset> offset;

        bool has_value() const { return target != nullptr; }

        // The target's position, moved by the offset in the target's basis.
        double3 get_position() const;

        // The same for the given render frame: the target's render position,
        // or the offset resolved against the target for that frame.
        double3 get_render_position(u32 frame) const;

        // The target when it is a gravity well, else the gravity well it is
        // in; none without a target.
        unit* get_gravity_well() const;

        // "null", "[to {target}]" or "[to {target} with offset {offset}]".
        std::string to_string() const;

        destination_snapshot make_snapshot() const;
    };

    // "unit" (the target's id, the invalid id without a target; reading sets the
    // target once every entity of the state has been read) and the optional
    // "offset".
    void serialize(serializer& s, destination& value);

    // (with an offset: F(its vector) + its space value) + the target's id.
    u32 make_checksum(const destination& value);
} // namespace velk
