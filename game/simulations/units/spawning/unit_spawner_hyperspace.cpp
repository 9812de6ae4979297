#include "engine/math/float3x3.h"
#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "game/simulations/core/galaxy_transform.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/formations/simulation_formations.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_jump_node.h"
#include "game/simulations/units/movement/unit_hyperspace_definition.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/spawning/unit_spawner.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/unit_gravity_wells_and_phase_lane.h"

namespace velk
{
    namespace
    {
        const float3 hyperspace_spawn_up(0.f, 1.f, 0.f);

        // The point beyond the well's edge where units spawned in hyperspace
        // appear, the edge point itself and the rotation facing the well.
        struct hyperspace_spawn_placement
        {
            double3 spawn_point;
            double3 edge_point;
            float3 facing;
            float3x3 rotation;
        };

        // The position plus the offset taken in the rotation's frame (single
        // precision), added in double precision.
        double3 hyperspace_spawn_add_offset(const double3& position, const float3x3& rotation, const float3& offset)
        {
            const float3 turned = rotation.r0 * offset.x + rotation.r1 * offset.y + rotation.r2 * offset.z;
            return {position.x + static_cast<f64>(turned.x), position.y + static_cast<f64>(turned.y),
                    position.z + static_cast<f64>(turned.z)};
        }

        hyperspace_spawn_placement make_hyperspace_spawn_placement(simulation& simulation,
                                                                   const hyperspace_spawn_params& params,
                                                                   const unit& first,
                                                                   const std::optional<float3>& direction)
        {
            f32 speed = 0.f;
            if (const unit_hyperspace_definition* hyperspace = first.get_definition()->hyperspace.get())
            {
                speed = hyperspace->speed;
            }
            else
            {
                VELK_ALERT("{} has no hyperspace to calculate arrival_delay", first.to_string());
            }
            const f32 distance = std::max(params.arrival_delay, 0.f) * speed;
            float3 ray;
            if (direction.has_value())
            {
                ray = -*direction;
            }
            else
            {
                VELK_ASSERT(!simulation.is_random_stream_locked());
                const float2 planar = simulation.get_random_stream().next_unit_float2();
                ray = float3(planar.x, 0.f, planar.y);
            }
            const unit& well = *params.destination_gravity_well;
            const double3 well_position = well.get_position();
            hyperspace_spawn_placement placement;
            placement.edge_point = well.get_gravity_well_data()->intersect_ray_with_edge(
                well_position, ray, 0.f, unit_position_source::get_default());
            const float3 along = ray * distance;
            placement.spawn_point = {placement.edge_point.x + static_cast<f64>(along.x),
                                     placement.edge_point.y + static_cast<f64>(along.y),
                                     placement.edge_point.z + static_cast<f64>(along.z)};
            const float3 inward = (well_position - placement.edge_point).to_float3();
            const f32 inward_length = length(inward);
            placement.facing = inward_length > 0.000001f ? inward / inward_length : float3(1.f, 0.f, 0.f);
            placement.rotation = float3x3::make_rotation_forward_up(placement.facing, hyperspace_spawn_up);
            return placement;
        }

        // Starts every unit's forced jump into the well; a unit that cannot
        // jump stands in the well at the edge point. Every unit's recovery
        // position is its place at the edge.
        void start_hyperspace_spawn_moves(simulation& simulation, const hyperspace_spawn_params& params,
                                          const hyperspace_spawn_placement& placement, std::span<unit* const> units)
        {
            unit* const well = params.destination_gravity_well;
            for (unit* each : units)
            {
                if (each->get_move().start_move_force_hyperspace(simulation, well))
                {
                    change_unit_gravity_wells_and_phase_lane(
                        simulation, *each, unit_gravity_wells_and_phase_lane::make_heading_for(well), false);
                    simulation.get_units().add_unattached_unit(each);
                }
                else
                {
                    VELK_ALERT("Failed to spawn unit in hyperspace : {}", each->to_string());
                    change_unit_gravity_wells_and_phase_lane(
                        simulation, *each, unit_gravity_wells_and_phase_lane::make_in_gravity_well(well), false);
                    each->set_transform(galaxy_transform{placement.edge_point, placement.rotation});
                }
                each->get_orders().recovery_position = gravity_well_position::make(
                    well, hyperspace_spawn_add_offset(placement.edge_point, placement.rotation,
                                                      each->get_formation_member().offset));
            }
        }

        bool check_hyperspace_spawn_params(const hyperspace_spawn_params& params)
        {
            return VELK_CHECK(params.destination_gravity_well != nullptr) &&
                   VELK_CHECK(params.destination_gravity_well->is_gravity_well());
        }
    } // namespace

    void unit_spawner::spawn_units_in_hyperspace(simulation& simulation, const hyperspace_spawn_params& params,
                                                 std::span<unit* const> units, const std::optional<float3>& direction)
    {
        if (!check_hyperspace_spawn_params(params) || units.empty())
        {
            return;
        }
        const hyperspace_spawn_placement placement =
            make_hyperspace_spawn_placement(simulation, params, *units.front(), direction);
        for (unit* each : units)
        {
            each->set_transform(galaxy_transform{placement.spawn_point, placement.rotation});
        }
        start_hyperspace_spawn_moves(simulation, params, placement, units);
    }

    void unit_spawner::spawn_units_in_hyperspace_in_formation(simulation& simulation,
                                                              const hyperspace_spawn_params& params,
                                                              std::span<unit* const> units,
                                                              const std::optional<float3>& direction)
    {
        if (!check_hyperspace_spawn_params(params) || units.empty())
        {
            return;
        }
        const hyperspace_spawn_placement placement =
            make_hyperspace_spawn_placement(simulation, params, *units.front(), direction);
        place_units_in_formation(simulation, get_formation_type_for_units(units), placement.spawn_point,
                                 placement.facing, units);
        start_hyperspace_spawn_moves(simulation, params, placement, units);
    }

    void unit_spawner::place_units_in_formation(simulation& simulation, formation_type type, const double3& position,
                                                const float3& forward, std::span<unit* const> units)
    {
        const float3x3 rotation = float3x3::make_rotation_forward_up(forward, hyperspace_spawn_up);
        auto first = units.begin();
        for (; first != units.end() && (*first)->get_definition()->formation == nullptr; ++first)
        {
            VELK_LOG("WARNING: spawned unit in formation has no formation def : {}", (*first)->to_string());
        }
        if (first != units.end())
        {
            if (velk::formation* created = simulation.get_units().get_formations().create_formation(type))
            {
                for (auto it = first; it != units.end(); ++it)
                {
                    if ((*it)->get_definition()->formation != nullptr)
                    {
                        created->add_unit(**it);
                    }
                }
                unit* const leader = created->find_best_leader();
                if (VELK_CHECK(leader != nullptr))
                {
                    leader->set_transform(galaxy_transform{position, rotation});
                    created->set_leader(leader);
                    created->set_direction(type, forward, 1.f);
                }
            }
        }
        for (unit* each : units)
        {
            double3 placed = position;
            if (const velk::formation* joined = each->get_formation_member().get_formation())
            {
                const unit* leader = joined->get_leader();
                if (VELK_CHECK(leader != nullptr) && VELK_CHECK(joined->get_direction().has_value()))
                {
                    const float3x3 frame =
                        float3x3::make_rotation_forward_up(*joined->get_direction(), hyperspace_spawn_up);
                    placed =
                        hyperspace_spawn_add_offset(leader->get_position(), frame, each->get_formation_member().offset);
                }
            }
            each->set_transform(galaxy_transform{placed, rotation});
        }
    }
} // namespace velk
