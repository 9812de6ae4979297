#include "game/simulations/units/buffs/unit_buffs_displacement.h"

#include "game/simulations/buffs/buff.h"
#include "game/simulations/units/buffs/unit_buffs.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        bool does_buff_keep_apart_from_first_spawner(const buff& each, const unit& other, f64 now, bool is_pending)
        {
            if (each.is_dead() || (is_pending && each.pending_to_active_time > now))
            {
                return false;
            }
            return each.get_definition()->disable_collision_displacement_with_first_spawner &&
                   each.get_first_spawner().unit == &other;
        }
    } // namespace

    bool do_buffs_keep_apart_from_first_spawner(const unit_buffs& buffs, const unit& other, f64 now)
    {
        return std::any_of(buffs.pending_buffs.begin(), buffs.pending_buffs.end(),
                           [&](const buff* each) {
                               return does_buff_keep_apart_from_first_spawner(*each, other, now, true);
                           }) ||
               std::any_of(buffs.active_buffs.begin(), buffs.active_buffs.end(), [&](const buff* each) {
                   return does_buff_keep_apart_from_first_spawner(*each, other, now, false);
               });
    }
} // namespace velk
