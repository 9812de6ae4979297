#include "game/simulations/formations/formation_offset_builder.h"

#include "engine/algorithms/assignment_solvers.h"
#include "engine/math/float3x3.h"
#include "engine/utility/assert.h"
#include "game/simulations/formations/formation_definition.h"
#include "game/simulations/units/carriers/carrier_definition.h"
#include "game/simulations/units/formations/unit_formation_definition.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/strikecraft/strikecraft_definition.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace formation_offset_builder_detail
    {
        struct cell
        {
            std::vector<unit*> imposters;
            f32 row_spacing = 0.f;
            f32 column_spacing = 0.f;
            std::vector<float3> column_positions;
        };

        unit_formation_offset_definition get_offset_definition(const unit& member, const unit* leader,
                                                               formation_type type, bool carrier_mode)
        {
            const unit_definition& definition = *member.get_definition();
            if (carrier_mode)
            {
                if (&member == leader)
                {
                    if (VELK_CHECK(definition.carrier != nullptr))
                    {
                        return definition.carrier->launch_destination_formation_offset;
                    }
                    return {};
                }
                if (VELK_CHECK(definition.strikecraft != nullptr))
                {
                    return definition.strikecraft->launch_destination_formation_offset;
                }
                return {};
            }
            if (definition.formation == nullptr)
            {
                VELK_LOG("WARNING: using fallback formation offset for : {}", member.to_string());
                return {};
            }
            return definition.formation->offsets_per_formation_type[static_cast<u64>(type)];
        }

        f32 get_unit_size(const unit& member)
        {
            const unit_definition& definition = *member.get_definition();
            const f32 tolerance = member.has_physics_data() && definition.physics != nullptr
                                      ? definition.physics->arrival_tolerance
                                      : 10.f;
            return 2.f * definition.spatial.radius + tolerance;
        }

        // A count of rows, columns or slots the layout makes, never below 0
        // nor beyond what a formation could hold (a bad weight gives no slot).
        u64 to_slot_count(f64 value)
        {
            constexpr f64 largest = 1'000'000.0;
            if (!(value > 0.0))
            {
                return 0;
            }
            return static_cast<u64>(std::min(value, largest));
        }

        void place_rank(std::vector<cell>& cells, u64 rank, f32 distance, const formation_definition& definition,
                        f32 spacing_scalar)
        {
            const u64 group_count = definition.rank_groups.size();
            f32 x = 0.f;
            f32 previous_step = 0.f;
            bool is_first = true;
            for (const formation_pattern_item& item : definition.pattern_items)
            {
                const u64 group = item.group_index;
                if (group >= group_count)
                {
                    continue;
                }
                cell& placed = cells[rank * group_count + group];
                if (placed.imposters.empty())
                {
                    continue;
                }
                const f64 count = static_cast<f64>(placed.imposters.size());
                const f64 width_scalar = definition.rank_groups[group].width_scalar;
                const u64 rows = std::max<u64>(1, to_slot_count(std::ceil(std::sqrt(count / width_scalar))));
                const u64 columns = std::max<u64>(1, to_slot_count(std::ceil(count / static_cast<f64>(rows))));
                const u64 item_columns =
                    to_slot_count(std::ceil(static_cast<f64>(columns) * static_cast<f64>(item.normalized_weight)));
                if (item_columns == 0)
                {
                    continue;
                }
                const f32 step = spacing_scalar * placed.column_spacing;
                if (is_first)
                {
                    is_first = false;
                }
                else if (step != previous_step)
                {
                    x = std::max(step, previous_step) + (x - previous_step);
                }
                for (u64 column = 0; column < item_columns; ++column)
                {
                    for (u64 row = 0; row < rows; ++row)
                    {
                        placed.column_positions.push_back(
                            {x, static_cast<f32>(row) * placed.row_spacing * spacing_scalar, -distance});
                    }
                    x += step;
                }
                previous_step = step;
            }
            f32 largest_x = 0.f;
            for (u64 group = 0; group < group_count; ++group)
            {
                for (const float3& slot : cells[rank * group_count + group].column_positions)
                {
                    largest_x = std::max(largest_x, std::fabs(slot.x));
                }
            }
            for (u64 group = 0; group < group_count; ++group)
            {
                for (float3& slot : cells[rank * group_count + group].column_positions)
                {
                    slot.x -= largest_x / 2.f;
                }
            }
        }

        void assign_cell(cell& placed, const unit& leader, const float3x3& basis)
        {
            if (placed.imposters.empty())
            {
                return;
            }
            // A valid definition always gives enough slots; a broken one
            // leaves the units it cannot seat where they were.
            if (!VELK_CHECK(placed.column_positions.size() >= placed.imposters.size()))
            {
                return;
            }
            const double3 origin = leader.get_position();
            std::vector<double3> slots;
            slots.reserve(placed.column_positions.size());
            for (const float3& local : placed.column_positions)
            {
                slots.push_back(origin + (basis.r0 * local.x + basis.r1 * local.y + basis.r2 * local.z));
            }
            assignment_cost_matrix costs(placed.imposters.size());
            for (u64 row = 0; row < placed.imposters.size(); ++row)
            {
                const double3 position = placed.imposters[row]->get_position();
                costs[row].reserve(slots.size());
                for (const double3& slot : slots)
                {
                    const float3 difference = (slot - position).to_float3();
                    costs[row].push_back(static_cast<f64>(dot(difference, difference)));
                }
            }
            const assignment chosen = improve_assignment_by_swaps(costs, solve_assignment_greedy(costs));
            for (u64 row = 0; row < placed.imposters.size(); ++row)
            {
                const i32 slot = chosen[row];
                if (VELK_CHECK(slot >= 0 && static_cast<u64>(slot) < placed.column_positions.size()))
                {
                    placed.imposters[row]->get_formation_member().offset = placed.column_positions[slot];
                }
            }
        }
    } // namespace formation_offset_builder_detail

    void formation_offset_builder::build(formation&, const formation_definition& definition, const float3& direction,
                                         const std::vector<unit*>& units, unit* leader, formation_type type,
                                         f32 spacing_scalar, bool carrier_mode)
    {
        using formation_offset_builder_detail::cell;
        if (!VELK_CHECK(leader != nullptr) || !VELK_CHECK(!units.empty()))
        {
            return;
        }
        const float3x3 basis = float3x3::make_rotation_forward_up(direction, {0.f, 1.f, 0.f});
        if (!VELK_CHECK(!definition.rank_distances.empty() && !definition.rank_groups.empty()))
        {
            return;
        }
        const u64 rank_count = definition.rank_distances.size();
        const u64 group_count = definition.rank_groups.size();
        std::vector<cell> cells(rank_count * group_count);
        for (unit* member : units)
        {
            const unit_formation_offset_definition offset =
                formation_offset_builder_detail::get_offset_definition(*member, leader, type, carrier_mode);
            const u64 rank = std::min(offset.rank, rank_count - 1);
            const u64 group = std::min(offset.group, group_count - 1);
            cell& placed = cells[rank * group_count + group];
            placed.imposters.push_back(member);
            const f32 size = formation_offset_builder_detail::get_unit_size(*member);
            // The last unit placed decides, not the largest.
            placed.column_spacing = std::max(definition.rank_groups[group].column_spacing, size);
            placed.row_spacing = std::max(definition.rank_groups[group].row_spacing, size);
        }
        std::vector<f32> distances = definition.rank_distances;
        const std::vector<f32>& defined = definition.rank_distances;
        for (u64 rank = 1; rank < rank_count; ++rank)
        {
            bool is_empty = true;
            for (u64 group = 0; group < group_count; ++group)
            {
                is_empty = is_empty && cells[rank * group_count + group].imposters.empty();
            }
            if (is_empty)
            {
                for (u64 later = rank; later < rank_count; ++later)
                {
                    distances[later] = defined[rank - 1] + defined[later] - defined[rank];
                }
            }
        }
        for (u64 rank = 0; rank < rank_count; ++rank)
        {
            formation_offset_builder_detail::place_rank(cells, rank, distances[rank], definition, spacing_scalar);
            for (u64 group = 0; group < group_count; ++group)
            {
                formation_offset_builder_detail::assign_cell(cells[rank * group_count + group], *leader, basis);
            }
        }
        const float3 leader_offset = leader->get_formation_member().offset;
        for (unit* member : units)
        {
            member->get_formation_member().offset = member->get_formation_member().offset - leader_offset;
        }
    }
} // namespace velk
