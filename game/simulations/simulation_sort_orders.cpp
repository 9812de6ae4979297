#include "game/simulations/simulation_sort_orders.h"

#include "game/simulations/units/rally_points/rally_point_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <tbb/parallel_sort.h>

#include <algorithm>
#include <limits>

namespace velk
{
    u32 get_unit_release_rank(const unit& released)
    {
        if (released.get_definition() != nullptr && released.get_definition()->rally_point != nullptr)
        {
            return 5;
        }
        if (released.is_gravity_well())
        {
            return 4;
        }
        if (released.is_phase_lane())
        {
            return 3;
        }
        if (released.get_fleet_data() != nullptr)
        {
            return 2;
        }
        if (released.get_planet_data() != nullptr)
        {
            return 1;
        }
        return 0;
    }

    void sort_units_for_release(std::vector<unit*>& units)
    {
        std::stable_sort(units.begin(), units.end(), [](const unit* a, const unit* b) {
            return get_unit_release_rank(*a) < get_unit_release_rank(*b);
        });
    }

    void sort_units_by_entity_id(std::vector<unit*>& units)
    {
        std::sort(units.begin(), units.end(), [](const unit* a, const unit* b) { return a->get_id() < b->get_id(); });
    }

    void sort_culture_rates(std::vector<culture_rate_entry>& rates, player_index dominant_player)
    {
        std::sort(rates.begin(), rates.end(),
                  [dominant_player](const culture_rate_entry& a, const culture_rate_entry& b) {
                      if (a.rate != b.rate)
                      {
                          return a.rate > b.rate;
                      }
                      if (dominant_player.has_value())
                      {
                          if (a.player == dominant_player)
                          {
                              return b.player != dominant_player;
                          }
                          if (b.player == dominant_player)
                          {
                              return false;
                          }
                      }
                      return a.player < b.player;
                  });
    }

    void sort_pip_group_players(std::vector<player_index>& players, player_index given_player,
                                const std::function<u32(player_index)>& get_pip_count)
    {
        std::sort(players.begin(), players.end(), [&](player_index a, player_index b) {
            if (given_player.has_value())
            {
                if (a == given_player)
                {
                    return b != given_player;
                }
                if (b == given_player)
                {
                    return false;
                }
            }
            const u32 pips_a = get_pip_count(a);
            const u32 pips_b = get_pip_count(b);
            if (pips_a != pips_b)
            {
                return pips_a > pips_b;
            }
            return a < b;
        });
    }

    void sort_planet_bonus_slots(std::vector<planet_bonus_slot_key>& slots)
    {
        const auto level_of = [](const planet_bonus_slot_key& slot) {
            return slot.required_surveying_level == std::numeric_limits<i32>::max() ? 0 : slot.required_surveying_level;
        };
        std::sort(slots.begin(), slots.end(), [&](const planet_bonus_slot_key& a, const planet_bonus_slot_key& b) {
            if (a.is_occupied != b.is_occupied)
            {
                return a.is_occupied;
            }
            if (a.is_occupied && level_of(a) != level_of(b))
            {
                return level_of(a) < level_of(b);
            }
            return a.slot_index < b.slot_index;
        });
    }

    void sort_formation_members(std::vector<formation_member_key>& members)
    {
        std::sort(members.begin(), members.end(), [](const formation_member_key& a, const formation_member_key& b) {
            if (a.angle_dist_to_charge != b.angle_dist_to_charge)
            {
                return a.angle_dist_to_charge < b.angle_dist_to_charge;
            }
            return a.member->get_id() < b.member->get_id();
        });
    }

    void sort_units_by_min_dimension(std::vector<unit*>& units, const std::function<f64(const unit&)>& get_min,
                                     bool is_parallel)
    {
        const auto is_before = [&get_min](const unit* a, const unit* b) {
            const f64 min_a = get_min(*a);
            const f64 min_b = get_min(*b);
            if (min_a != min_b)
            {
                return min_a < min_b;
            }
            return a->get_id() < b->get_id();
        };
        if (is_parallel && units.size() >= parallel_sweep_sort_min_unit_count)
        {
            tbb::parallel_sort(units.begin(), units.end(), is_before);
        }
        else
        {
            std::sort(units.begin(), units.end(), is_before);
        }
    }
} // namespace velk
