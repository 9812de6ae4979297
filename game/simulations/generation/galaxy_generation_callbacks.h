#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/core/double3.h"

#include <vector>

namespace velk
{
    class unit;
    class unit_item_definition;

    // The callables the galaxy generator hands to its walks over the gravity
    // wells and its planet-bonus picks.

    // The distance of the well from the centre in the x-z plane (double
    // precision); the largest seen so far keeps the larger value.
    void keep_largest_horizontal_distance(const unit& gravity_well, const double3& centre, f64& largest_distance);

    // The phase resonance of a well by its distance band: r = its x-z
    // distance from the centre / the largest distance (0 when the largest is
    // 0), band = min(floor(r x n), n - 1) with n the band count, and the
    // well's max_player_phase_resonance_points = max(the band's entry + 1, 0).
    // Without bands or without an entry for the band the well keeps its value.
    void set_phase_resonance_by_distance_band(unit& gravity_well, const double3& centre, f64 largest_distance,
                                              const std::vector<i32>& per_band_points);

    // What the conflict rule reads of a planet bonus (a unit item definition).
    struct planet_bonus_traits
    {
        const unit_item_definition* definition = nullptr;
        // One of its "planet_modifiers" is of the type gravity_well_radius.
        bool has_gravity_well_radius_modifier = false;
        // It names a "required_surveying_level".
        bool has_required_surveying_level = false;
    };

    // A candidate bonus conflicts with a bonus the planet holds when they are
    // the same definition, when both change the gravity well's radius, or
    // when neither needs a surveying level.
    bool do_planet_bonuses_conflict(const planet_bonus_traits& candidate, const planet_bonus_traits& held);

    // Whether any of the bonuses the planet holds conflicts with the
    // candidate.
    bool has_planet_bonus_conflict(const planet_bonus_traits& candidate, const std::vector<planet_bonus_traits>& held);
} // namespace velk
