#include "game/simulations/generation/galaxy_generation_callbacks.h"

#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace galaxy_generation_callbacks_detail
    {
        f64 horizontal_distance(const unit& gravity_well, const double3& centre)
        {
            const double3 offset = gravity_well.get_position() - centre;
            return std::sqrt(offset.x * offset.x + offset.z * offset.z);
        }
    } // namespace galaxy_generation_callbacks_detail

    void keep_largest_horizontal_distance(const unit& gravity_well, const double3& centre, f64& largest_distance)
    {
        largest_distance =
            std::max(largest_distance, galaxy_generation_callbacks_detail::horizontal_distance(gravity_well, centre));
    }

    void set_phase_resonance_by_distance_band(unit& gravity_well, const double3& centre, f64 largest_distance,
                                              const std::vector<i32>& per_band_points)
    {
        gravity_well_data* data = gravity_well.get_gravity_well_data();
        const u64 band_count = per_band_points.size();
        if (data == nullptr || band_count == 0)
        {
            return;
        }
        // A galaxy whose wells all sit at its centre has no largest distance:
        // every well is in the first band rather than a division by zero.
        const f64 r =
            largest_distance > 0.0
                ? galaxy_generation_callbacks_detail::horizontal_distance(gravity_well, centre) / largest_distance
                : 0.0;
        const f64 scaled = std::floor(r * static_cast<f64>(band_count));
        const u64 band = scaled <= 0.0 ? 0 : std::min(static_cast<u64>(scaled), band_count - 1);
        data->max_player_phase_resonance_points = std::max(per_band_points[band] + 1, 0);
    }

    bool do_planet_bonuses_conflict(const planet_bonus_traits& candidate, const planet_bonus_traits& held)
    {
        return candidate.definition == held.definition ||
               (candidate.has_gravity_well_radius_modifier && held.has_gravity_well_radius_modifier) ||
               (!candidate.has_required_surveying_level && !held.has_required_surveying_level);
    }

    bool has_planet_bonus_conflict(const planet_bonus_traits& candidate, const std::vector<planet_bonus_traits>& held)
    {
        return std::any_of(held.begin(), held.end(), [&candidate](const planet_bonus_traits& each) {
            return do_planet_bonuses_conflict(candidate, each);
        });
    }
} // namespace velk
