#pragma once

#include "engine/math/float3.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <vector>

namespace velk
{
    class unit;

    // The per-well body of the pass that carries the units of each gravity
    // well along with the well's motion in this step. A well that orbits
    // nothing gives its units nothing. The well's displacement and the
    // lists of the units it holds come with the gravity wells' orbits; until
    // then an orbiting well moves nothing either.
    void add_gravity_well_displacement_to_units(unit& gravity_well);

    // Adds the displacement to the step's accumulator of every unit of the
    // two lists, each list in a nested parallel section of its own (no lock:
    // the enclosing phase holds it). Each unit is in one list of one well, so
    // each accumulator is written by one task only.
    void add_gravity_well_displacement_to_units(const float3& displacement,
                                                const std::vector<unit*>& units_with_physics,
                                                const std::vector<unit*>& units_without_physics);

    // The status fields of one player's record in a gravity well, as the
    // status pass writes them.
    template <typename StatusT> struct gravity_well_player_status_fields
    {
        std::optional<StatusT>& status;
        std::optional<StatusT>& previous_status;
        // The local monotonic clock in nanoseconds: presentation only, not
        // part of the deterministic state.
        u64& status_change_time;
        bool& is_status_changed;
    };

    // The status pass's change rule: when the computed status differs from
    // the stored one (both present with other values, or exactly one
    // present), the stored one becomes the previous one, the computed one is
    // stored, the time is stamped and the changed flag set; true then.
    // Without a difference nothing is written.
    template <typename StatusT>
    bool apply_gravity_well_player_status(const gravity_well_player_status_fields<StatusT>& fields,
                                          const std::optional<StatusT>& computed, u64 now_nanoseconds)
    {
        if (computed == fields.status)
        {
            return false;
        }
        fields.previous_status = fields.status;
        fields.status = computed;
        fields.status_change_time = now_nanoseconds;
        fields.is_status_changed = true;
        return true;
    }
} // namespace velk
