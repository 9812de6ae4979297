#include "game/simulations/players/player_units.h"

#include "engine/collections/collection_functions.h"
#include "engine/utility/assert.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/units/gravity_well_walk_access.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    namespace
    {
        // The lane's end that is not the well.
        unit* player_walk_other_end(const unit& phase_lane, const unit& gravity_well)
        {
            const phase_lane_data& lane = *phase_lane.get_phase_lane_data();
            if (lane.get_gravity_well_a() == &gravity_well)
            {
                return lane.get_gravity_well_b();
            }
            VELK_ASSERT(&gravity_well == lane.get_gravity_well_b());
            return lane.get_gravity_well_a();
        }

        bool player_walk_is_lane_usable(simulation& simulation, const unit& phase_lane, player_index index)
        {
            return !phase_lane.get_phase_lane_data()->get_marked_for_delete_tick().has_value() &&
                   !is_phase_lane_blocked_for_player(simulation, phase_lane, index);
        }

        // The first fixture of the well, none without one.
        const unit* player_walk_first_fixture(const unit& gravity_well)
        {
            const std::vector<unit*>& fixtures = gravity_well.get_gravity_well_data()->get_fixtures();
            return fixtures.empty() ? nullptr : fixtures.front();
        }

        bool player_walk_is_blocked_well(const unit& gravity_well, player_index blocking_player)
        {
            if (!blocking_player.has_value())
            {
                return false;
            }
            const unit* fixture = player_walk_first_fixture(gravity_well);
            return fixture != nullptr && fixture->is_planet() && fixture->get_owner_player() != nullptr &&
                   fixture->get_owner_player()->get_player_index() == blocking_player;
        }

        unit* player_walk_gravity_well_of(unit* of)
        {
            if (of == nullptr)
            {
                return nullptr;
            }
            return of->is_gravity_well() ? of : of->get_current_gravity_well();
        }
    } // namespace

    std::vector<unit*> player_units::get_traversable_neighbor_gravity_wells(simulation& simulation, unit& gravity_well,
                                                                            bool only_detected) const
    {
        std::vector<unit*> neighbors;
        const player_index index = _this_player != nullptr ? _this_player->get_player_index() : player_index();
        for (unit* phase_lane : gravity_well.get_gravity_well_data()->get_all_phase_lanes())
        {
            if (!player_walk_is_lane_usable(simulation, *phase_lane, index))
            {
                continue;
            }
            unit* neighbor = player_walk_other_end(*phase_lane, gravity_well);
            if (neighbor == nullptr)
            {
                continue;
            }
            if (only_detected &&
                (_this_player == nullptr || !has_player_detected_gravity_well(*_this_player, *neighbor)))
            {
                continue;
            }
            neighbors.push_back(neighbor);
        }
        return neighbors;
    }

    void player_units::collect_territory_border_gravity_wells(simulation& simulation, std::vector<unit*>& wells,
                                                              const player& owner)
    {
        const std::size_t first = wells.size();
        for (unit* planet : owner.units.get_planets())
        {
            unit* gravity_well = planet->get_current_gravity_well();
            if (gravity_well == nullptr)
            {
                continue;
            }
            u64 usable = 0;
            u64 owned = 0;
            for (unit* phase_lane : gravity_well->get_gravity_well_data()->get_all_phase_lanes())
            {
                if (!player_walk_is_lane_usable(simulation, *phase_lane, owner.get_player_index()))
                {
                    continue;
                }
                ++usable;
                const unit* other = player_walk_gravity_well_of(player_walk_other_end(*phase_lane, *gravity_well));
                const unit* fixture = other != nullptr ? player_walk_first_fixture(*other) : nullptr;
                if (fixture != nullptr && fixture->get_owner_player() == &owner)
                {
                    ++owned;
                }
            }
            if (owned > 0 && owned < usable && !contains(wells, gravity_well))
            {
                wells.push_back(gravity_well);
            }
        }
        if (wells.size() != first)
        {
            return;
        }
        // The home planet comes with the player territory; until then the
        // first planet stands for it.
        if (!owner.units.get_planets().empty())
        {
            if (unit* fallback = player_walk_gravity_well_of(owner.units.get_planets().front()))
            {
                wells.push_back(fallback);
            }
        }
    }

    void player_units::visit_gravity_wells_outward(simulation& simulation, const gravity_well_visitor& visitor,
                                                   std::optional<u64> max_depth, bool only_detected, bool visit_start,
                                                   const std::vector<unit*>& start_wells,
                                                   player_index blocking_player) const
    {
        if (max_depth.has_value() && *max_depth == 0)
        {
            return;
        }
        std::vector<unit*> visited;
        std::vector<unit*> ring;
        if (visit_start)
        {
            for (unit* start : start_wells)
            {
                visited.push_back(start);
                if (visitor(simulation, *start, 0))
                {
                    ring.push_back(start);
                }
            }
        }
        else
        {
            ring = start_wells;
        }
        std::vector<unit*> next_ring;
        u64 depth = 1;
        while (!ring.empty())
        {
            next_ring.clear();
            for (unit* gravity_well : ring)
            {
                for (unit* neighbor : get_traversable_neighbor_gravity_wells(simulation, *gravity_well, only_detected))
                {
                    if (contains(visited, neighbor) || player_walk_is_blocked_well(*neighbor, blocking_player))
                    {
                        continue;
                    }
                    visited.push_back(neighbor);
                    if (visitor(simulation, *neighbor, depth) && !contains(next_ring, neighbor))
                    {
                        next_ring.push_back(neighbor);
                    }
                }
            }
            ring.swap(next_ring);
            ++depth;
            if (max_depth.has_value() && depth > *max_depth)
            {
                break;
            }
        }
    }

    void player_units::visit_gravity_wells_from_territory(simulation& simulation, const gravity_well_visitor& visitor,
                                                          std::optional<u64> max_depth, bool only_detected) const
    {
        std::vector<unit*> start_wells;
        collect_territory_border_gravity_wells(simulation, start_wells, *_this_player);
        if (_this_player->get_team_index().has_value())
        {
            for (const player* other : simulation.get_players().get_all_players())
            {
                if (other != _this_player && other->get_team_index() == _this_player->get_team_index())
                {
                    collect_territory_border_gravity_wells(simulation, start_wells, *other);
                }
            }
        }
        visit_gravity_wells_outward(simulation, visitor, max_depth, only_detected, false, start_wells,
                                    _this_player->get_player_index());
    }

    void player_units::visit_gravity_wells_from(simulation& simulation, const gravity_well_visitor& visitor,
                                                std::optional<u64> max_depth, bool only_detected, bool visit_start,
                                                unit* source_gravity_well, player_index blocking_player) const
    {
        if (!VELK_CHECK(source_gravity_well != nullptr))
        {
            return;
        }
        visit_gravity_wells_outward(simulation, visitor, max_depth, only_detected, visit_start, {source_gravity_well},
                                    blocking_player);
    }
} // namespace velk
