#include "game/simulations/path_finding/global_path_finder.h"

#include "engine/utility/assert.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/fleets/fleet_info.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/movement/unit_can_hyperspace_now.h"
#include "game/simulations/units/movement/unit_hyperspace_definition.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/physics/unit_max_linear_speed.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace velk
{
    namespace
    {
        constexpr u32 path_finder_no_node = std::numeric_limits<u32>::max();

        // One gravity well reached by the search.
        struct path_finder_node
        {
            u32 parent = path_finder_no_node;
            bool is_open = false;
            bool is_closed = false;
            unit* gravity_well = nullptr;
            f32 g = 0.f;
            f32 h = 0.f;
            f32 f = 0.f;
        };

        // The state of one search: the nodes by well and the open min-heap
        // of node indices by f. A node may sit in the heap more than once.
        // The heap's moves are written out so that the order of equal totals
        // is fixed.
        class path_finder_search
        {
          public:
            u32 find_node(const unit* gravity_well) const
            {
                const auto found = _node_by_well.find(gravity_well);
                return found == _node_by_well.end() ? path_finder_no_node : found->second;
            }

            u32 add_node(unit* gravity_well)
            {
                const u32 index = static_cast<u32>(nodes.size());
                nodes.push_back({});
                nodes.back().gravity_well = gravity_well;
                _node_by_well.emplace(gravity_well, index);
                return index;
            }

            bool is_heap_empty() const { return _heap.empty(); }
            u32 heap_top() const { return _heap.front(); }

            // Appends, then rises while its f is less than its parent's.
            void push(u32 node)
            {
                std::size_t hole = _heap.size();
                _heap.push_back(node);
                const f32 f = nodes[node].f;
                while (hole > 0)
                {
                    const std::size_t parent = (hole - 1) / 2;
                    if (!(f < nodes[_heap[parent]].f))
                    {
                        break;
                    }
                    _heap[hole] = _heap[parent];
                    hole = parent;
                }
                _heap[hole] = node;
            }

            // Takes the top away: the hole it leaves sinks to a leaf towards
            // the child with the smaller f (the right one when both are
            // equal), the last element fills it and rises while its f is less
            // than its parent's.
            void pop()
            {
                const u32 last = _heap.back();
                _heap.pop_back();
                const std::size_t size = _heap.size();
                if (size == 0)
                {
                    return;
                }
                std::size_t hole = 0;
                while (2 * hole + 2 < size)
                {
                    std::size_t child = 2 * hole + 2;
                    if (nodes[_heap[child]].f > nodes[_heap[child - 1]].f)
                    {
                        --child;
                    }
                    _heap[hole] = _heap[child];
                    hole = child;
                }
                if (2 * hole + 2 == size)
                {
                    _heap[hole] = _heap[2 * hole + 1];
                    hole = 2 * hole + 1;
                }
                const f32 f = nodes[last].f;
                while (hole > 0)
                {
                    const std::size_t parent = (hole - 1) / 2;
                    if (!(nodes[_heap[parent]].f > f))
                    {
                        break;
                    }
                    _heap[hole] = _heap[parent];
                    hole = parent;
                }
                _heap[hole] = last;
            }

            // Whether the well is the node's own or on its parent chain.
            bool is_on_chain(u32 node, const unit* gravity_well) const
            {
                for (u32 at = node; at != path_finder_no_node; at = nodes[at].parent)
                {
                    if (nodes[at].gravity_well == gravity_well)
                    {
                        return true;
                    }
                }
                return false;
            }

            std::vector<path_finder_node> nodes;

          private:
            // Looked up only, never walked: its order does not matter.
            std::unordered_map<const unit*, u32> _node_by_well;
            std::vector<u32> _heap;
        };

        // The refusal of a lane from the node's well to the other well: 0
        // open, 1 no path, 2 the other well's unit limit; the highest reason
        // wins.
        u32 get_path_finder_lane_refusal(simulation& simulation, const global_path_finder_params& params,
                                         phase_lane_data& lane, unit& other_gravity_well)
        {
            u32 refusal = 0;
            if (lane.is_marked_for_delete())
            {
                refusal = 1;
            }
            if (params.player == nullptr)
            {
                return refusal;
            }
            const player_index index = params.player->get_player_index();
            if (params.use_known_lanes_only)
            {
                const phase_lane_player_data* const record = lane.get_player_data(index);
                if (record == nullptr || !record->is_existence_known)
                {
                    refusal = std::max(refusal, 1u);
                }
            }
            if (lane.is_blocked_for_player(simulation, index))
            {
                refusal = std::max(refusal, 1u);
            }
            if (params.respect_unit_limits && params.unit_definition != nullptr &&
                other_gravity_well.get_gravity_well_data()->is_unit_limit_reached_for_player(*params.unit_definition,
                                                                                             params.player))
            {
                refusal = 2;
            }
            return refusal;
        }
    } // namespace

    unit* resolve_path_gravity_well(const unit* source)
    {
        if (source == nullptr)
        {
            return nullptr;
        }
        if (source->is_gravity_well())
        {
            return const_cast<unit*>(source);
        }
        if (source->get_current_gravity_well() != nullptr)
        {
            return source->get_current_gravity_well();
        }
        return source->get_destination_gravity_well();
    }

    std::optional<global_path_finder_params> global_path_finder::make_params(const unit* source_unit,
                                                                             const unit* destination_unit) const
    {
        global_path_finder_params params;
        params.simulation = &_simulation;
        params.source_gravity_well = resolve_path_gravity_well(source_unit);
        if (params.source_gravity_well == nullptr)
        {
            VELK_ALERT("global_path_finder.source_gravity_well == nullptr. source_unit={}",
                       to_string_or_null(source_unit));
            return std::nullopt;
        }
        params.destination_gravity_well = resolve_path_gravity_well(destination_unit);
        if (params.destination_gravity_well == nullptr)
        {
            VELK_ALERT("global_path_finder.destination_gravity_well == nullptr. source_unit={}",
                       to_string_or_null(source_unit));
            return std::nullopt;
        }
        return params;
    }

    std::optional<global_path_finder_params> global_path_finder::make_params_for_pathing_unit(
        global_path_cost_type cost_type, const unit& pathing_unit, const unit* source_unit,
        const unit* destination_unit, bool is_path_needed, bool use_known_lanes_only) const
    {
        std::optional<global_path_finder_params> params = make_params(source_unit, destination_unit);
        if (!params)
        {
            return std::nullopt;
        }
        params->cost_type = cost_type;
        params->is_path_needed = is_path_needed;
        params->use_known_lanes_only = use_known_lanes_only;
        // Fleets override no speed yet: a member plans at its own speed.
        params->subspace_speed = get_unit_max_linear_speed(pathing_unit);
        if (can_unit_hyperspace_now(pathing_unit))
        {
            if (VELK_CHECK(pathing_unit.get_definition()->hyperspace != nullptr))
            {
                params->hyperspace_speed = pathing_unit.get_definition()->hyperspace->speed;
            }
        }
        else
        {
            params->can_hyperspace = false;
        }
        params->player = pathing_unit.get_owner_player();
        params->unit_definition = pathing_unit.get_definition();
        return params;
    }

    f32 global_path_finder::get_travel_time(const unit& from, const unit& to, const unit* phase_lane,
                                            const global_path_finder_params& params) const
    {
        if (!VELK_CHECK(params.subspace_speed > 0.f && params.hyperspace_speed > 0.f))
        {
            return 0.f;
        }
        const f32 distance = static_cast<f32>((to.get_position() - from.get_position()).length());
        if (!(distance > 0.f))
        {
            return 0.f;
        }
        const f32 from_radius = from.get_gravity_well_data()->get_move_area_data(0).current_sockets.get_bounds().radius;
        const f32 to_radius = to.get_gravity_well_data()->get_move_area_data(0).current_sockets.get_bounds().radius;
        if (phase_lane != nullptr && phase_lane->get_phase_lane_data()->get_type() == phase_lane_type::wormhole)
        {
            return from_radius * 0.5f / params.subspace_speed;
        }
        return (distance - from_radius - to_radius) / params.hyperspace_speed + from_radius / params.subspace_speed;
    }

    f32 global_path_finder::get_travel_cost(const unit& from, const unit& to, const unit* phase_lane,
                                            global_path_cost_type cost_type,
                                            const global_path_finder_params& params) const
    {
        if (&from == &to)
        {
            return 0.f;
        }
        switch (cost_type)
        {
        case global_path_cost_type::jump_count:
            return phase_lane != nullptr ? 1.f : 0.f;
        case global_path_cost_type::travel_time:
            return get_travel_time(from, to, phase_lane, params);
        case global_path_cost_type::threat_avoiding_travel_time: {
            f32 cost = get_travel_time(from, to, phase_lane, params);
            if (params.player == nullptr)
            {
                return cost;
            }
            const gravity_well_player_data* const record =
                to.get_gravity_well_data()->get_player_data(params.player->get_player_index());
            const f32 threat = record != nullptr ? record->get_enemy_fleet_info().get_dps_penetration() : 0.f;
            if (threat > 0.f)
            {
                const simulation& source = params.simulation != nullptr ? *params.simulation : _simulation;
                const unit_ai_uniforms& ai = source.get_uniforms().unit.ai;
                cost += (threat + ai.pathfinding_threat_avoidance_base) * ai.pathfinding_threat_avoidance_scalar /
                        params.subspace_speed;
            }
            return cost;
        }
        }
        return 0.f;
    }

    global_path_finder_result global_path_finder::find_path(const global_path_finder_params& params) const
    {
        global_path_finder_result result;
        if (!VELK_CHECK(params.source_gravity_well != nullptr) ||
            !VELK_CHECK(params.destination_gravity_well != nullptr))
        {
            return result;
        }
        unit& source = *params.source_gravity_well;
        unit& destination = *params.destination_gravity_well;
        if (&source == &destination)
        {
            result.status = global_path_finder_status::found;
            if (params.is_path_needed)
            {
                result.path.push_back(&source);
            }
            return result;
        }
        if (!params.can_hyperspace)
        {
            return result;
        }

        path_finder_search search;
        const u32 start = search.add_node(&source);
        {
            path_finder_node& node = search.nodes[start];
            node.is_open = true;
            node.h = get_travel_cost(source, destination, nullptr, params.cost_type, params);
            node.f = node.h;
        }
        search.push(start);

        u32 last = start;
        u32 status = static_cast<u32>(global_path_finder_status::no_path);
        while (!search.is_heap_empty())
        {
            const u32 current = search.heap_top();
            last = current;
            if (search.nodes[current].gravity_well == &destination)
            {
                status = static_cast<u32>(global_path_finder_status::found);
                result.cost = search.nodes[current].f;
                break;
            }
            search.pop();
            search.nodes[current].is_closed = true;
            search.nodes[current].is_open = false;

            unit& well = *search.nodes[current].gravity_well;
            const gravity_well_data& well_data = *well.get_gravity_well_data();
            const std::vector<unit*>& lanes = params.use_normal_lanes_only
                                                  ? well_data.get_phase_lanes_by_type(phase_lane_type::normal)
                                                  : well_data.get_all_phase_lanes();
            for (unit* const lane : lanes)
            {
                phase_lane_data& lane_data = *lane->get_phase_lane_data();
                unit* other = nullptr;
                if (&well == lane_data.get_gravity_well_a())
                {
                    other = lane_data.get_gravity_well_b();
                }
                else
                {
                    VELK_ASSERT(&well == lane_data.get_gravity_well_b());
                    other = lane_data.get_gravity_well_a();
                }
                if (other == nullptr || search.is_on_chain(current, other))
                {
                    continue;
                }
                const u32 refusal = get_path_finder_lane_refusal(_simulation, params, lane_data, *other);
                if (refusal != 0)
                {
                    status = std::max(status, refusal);
                    continue;
                }

                // Expands the other well from this node over this lane.
                const f32 g = search.nodes[current].g + get_travel_cost(well, *other, lane, params.cost_type, params);
                u32 child = search.find_node(other);
                if (child == path_finder_no_node)
                {
                    child = search.add_node(other);
                }
                else
                {
                    VELK_ASSERT(search.nodes[child].is_open || search.nodes[child].is_closed);
                    if (!(search.nodes[child].g > g))
                    {
                        continue;
                    }
                }
                path_finder_node& node = search.nodes[child];
                node.is_open = true;
                node.is_closed = false;
                node.g = g;
                node.parent = current;
                node.h = get_travel_cost(*other, destination, nullptr, params.cost_type, params);
                node.f = node.g + node.h;
                search.push(child);
            }
        }
        result.status = static_cast<global_path_finder_status>(status);

        u64 chain_length = 0;
        for (u32 at = last; at != path_finder_no_node; at = search.nodes[at].parent)
        {
            ++chain_length;
            if (params.is_path_needed)
            {
                result.path.push_back(search.nodes[at].gravity_well);
            }
        }
        std::reverse(result.path.begin(), result.path.end());
        result.jump_count = chain_length - 1;
        if (result.status != global_path_finder_status::found)
        {
            result.cost = 0.f;
        }
        return result;
    }

    global_path_finder_result global_path_finder::find_path_between(const unit* moving_unit, const unit* source_unit,
                                                                    const unit* destination_unit, bool is_path_needed,
                                                                    bool use_known_lanes_only, bool respect_unit_limits,
                                                                    bool use_normal_lanes_only) const
    {
        std::optional<global_path_finder_params> params = make_params(source_unit, destination_unit);
        if (!params)
        {
            return {};
        }
        params->is_path_needed = is_path_needed;
        params->use_known_lanes_only = use_known_lanes_only;
        params->respect_unit_limits = respect_unit_limits;
        params->use_normal_lanes_only = use_normal_lanes_only;
        if (moving_unit != nullptr)
        {
            params->player = moving_unit->get_owner_player();
            params->unit_definition = moving_unit->get_definition();
        }
        return find_path(*params);
    }

    global_path_finder_result global_path_finder::find_path_for_unit(const player* player, const unit* source_unit,
                                                                     const unit* destination_unit, bool is_path_needed,
                                                                     bool use_known_lanes_only,
                                                                     bool respect_unit_limits,
                                                                     bool use_normal_lanes_only) const
    {
        std::optional<global_path_finder_params> params = make_params(source_unit, destination_unit);
        if (!params)
        {
            return {};
        }
        params->is_path_needed = is_path_needed;
        params->use_known_lanes_only = use_known_lanes_only;
        params->respect_unit_limits = respect_unit_limits;
        params->use_normal_lanes_only = use_normal_lanes_only;
        params->player = player;
        return find_path(*params);
    }

    global_path_finder_result global_path_finder::find_path_between_to_destination(
        const unit* moving_unit, const unit* source_unit, const destination& target, bool is_path_needed,
        bool use_known_lanes_only, bool respect_unit_limits, bool use_normal_lanes_only) const
    {
        if (!VELK_CHECK(target.has_value()))
        {
            return {};
        }
        return find_path_between(moving_unit, source_unit, target.target, is_path_needed, use_known_lanes_only,
                                 respect_unit_limits, use_normal_lanes_only);
    }

    std::optional<u64> global_path_finder::get_path_jump_count_between_units(const player* player, const unit* unit_a,
                                                                             const unit* unit_b,
                                                                             bool use_known_lanes_only,
                                                                             bool use_normal_lanes_only) const
    {
        if (resolve_path_gravity_well(unit_a) == nullptr || resolve_path_gravity_well(unit_b) == nullptr)
        {
            return std::nullopt;
        }
        const global_path_finder_result result =
            find_path_for_unit(player, unit_a, unit_b, false, use_known_lanes_only, false, use_normal_lanes_only);
        if (result.status != global_path_finder_status::found)
        {
            return std::nullopt;
        }
        return result.jump_count;
    }

    global_path_finder_result global_path_finder::find_threat_avoiding_path_for_pathing_unit(
        const unit& pathing_unit, const unit* source_unit, const unit* destination_unit, bool is_path_needed,
        bool use_known_lanes_only) const
    {
        const std::optional<global_path_finder_params> params =
            make_params_for_pathing_unit(global_path_cost_type::threat_avoiding_travel_time, pathing_unit, source_unit,
                                         destination_unit, is_path_needed, use_known_lanes_only);
        if (!params)
        {
            return {};
        }
        return find_path(*params);
    }

    global_path_finder_result global_path_finder::find_path_for_pathing_unit(const unit& pathing_unit,
                                                                             const unit* source_unit,
                                                                             const unit* destination_unit,
                                                                             bool is_path_needed,
                                                                             bool use_known_lanes_only) const
    {
        const std::optional<global_path_finder_params> travel_params =
            make_params_for_pathing_unit(global_path_cost_type::travel_time, pathing_unit, source_unit,
                                         destination_unit, is_path_needed, use_known_lanes_only);
        if (!travel_params)
        {
            return {};
        }
        global_path_finder_result first = find_path(*travel_params);
        if (first.status != global_path_finder_status::found)
        {
            return first;
        }
        const std::optional<global_path_finder_params> threat_params =
            make_params_for_pathing_unit(global_path_cost_type::threat_avoiding_travel_time, pathing_unit, source_unit,
                                         destination_unit, is_path_needed, use_known_lanes_only);
        if (!threat_params)
        {
            return first;
        }
        global_path_finder_result second = find_path(*threat_params);
        const u64 jumps = first.jump_count;
        const u64 limit = jumps + static_cast<u64>(std::floor(static_cast<f32>(jumps) * 0.2f));
        if (second.status == global_path_finder_status::found && second.jump_count <= limit)
        {
            return second;
        }
        return first;
    }

    global_path_finder_result global_path_finder::find_path_to_destination(const unit& pathing_unit,
                                                                           const unit* source_unit,
                                                                           const destination& target,
                                                                           bool is_path_needed,
                                                                           bool use_known_lanes_only) const
    {
        if (!VELK_CHECK(target.has_value()))
        {
            return {};
        }
        return find_path_for_pathing_unit(pathing_unit, source_unit, target.target, is_path_needed,
                                          use_known_lanes_only);
    }

    global_path_finder_result global_path_finder::find_path_to_destination_for_unit(const unit& pathing_unit,
                                                                                    const unit* source_unit,
                                                                                    const destination& target,
                                                                                    bool is_path_needed,
                                                                                    bool use_known_lanes_only) const
    {
        if (!VELK_CHECK(target.has_value()))
        {
            return {};
        }
        return find_threat_avoiding_path_for_pathing_unit(pathing_unit, source_unit, target.target, is_path_needed,
                                                          use_known_lanes_only);
    }
} // namespace velk
