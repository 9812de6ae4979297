#include "game/simulations/units/spatial/unit_spatial_data.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/serialization/serialize_shapes.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_queries.h"
#include "game/simulations/weapons/unit_weapons.h"

#include <tbb/concurrent_vector.h>

#include <algorithm>

namespace velk
{
    struct unit_spatial_data::potential_list
    {
        tbb::concurrent_vector<unit*> units;
    };

    unit_spatial_data::unit_spatial_data() : _potential_units_to_displace(std::make_unique<potential_list>()) {}
    unit_spatial_data::~unit_spatial_data() = default;

    void unit_spatial_data::add_potential_unit_to_displace(unit& displaced)
    {
        _potential_units_to_displace->units.push_back(&displaced);
    }

    std::vector<unit*> unit_spatial_data::get_potential_units_to_displace() const
    {
        return {_potential_units_to_displace->units.begin(), _potential_units_to_displace->units.end()};
    }

    void unit_spatial_data::clear_potential_units_to_displace()
    {
        _potential_units_to_displace->units.clear();
    }

    void unit_spatial_data::make(simulation& simulation, unit& owner)
    {
        current_collision_aabb = {};
        projected_collision_aabb = {};
        weapon_aabb = {};
        weapon_cell_range = {};
        start_sweep_index = 0;
        destination_capsule.reset();
        capsule_to_primary_attack_target.reset();
        spatial_sphere = {};
        line_of_sight_sphere = {};
        clear_potential_units_to_displace();

        unit* const well = owner.get_current_gravity_well();
        if (!VELK_CHECK(well != nullptr))
        {
            return;
        }
        const double3 p = owner.get_position();
        const float3 relative = (p - well->get_position()).to_float3();
        const unit_spatial_definition& definition = owner.get_definition()->spatial;
        const f64 radius = definition.radius;
        if (radius <= 0.0)
        {
            current_collision_aabb = {p, p};
        }
        else
        {
            current_collision_aabb = {{p.x - radius, p.y - radius, p.z - radius},
                                      {p.x + radius, p.y + radius, p.z + radius}};
            projected_collision_aabb = current_collision_aabb;
            if (const unit_physics_data* physics = owner.get_physics_data_handle().try_get_ptr())
            {
                const float3 v = physics->rigid_body.linear_velocity * 0.1f;
                const double3 step{v.x, v.y, v.z};
                const double3& low = current_collision_aabb.min_vertex;
                const double3& high = current_collision_aabb.max_vertex;
                projected_collision_aabb.min_vertex = {std::min(low.x, low.x + step.x), std::min(low.y, low.y + step.y),
                                                       std::min(low.z, low.z + step.z)};
                projected_collision_aabb.max_vertex = {std::max(high.x, high.x + step.x),
                                                       std::max(high.y, high.y + step.y),
                                                       std::max(high.z, high.z + step.z)};
            }
        }
        spatial_sphere = {relative, definition.radius};
        line_of_sight_sphere = {relative, definition.line_of_sight_radius};
        // Weapons reach a cube around the unit and the cells of the owner's
        // enemy grid it covers. A unit whose weapons are not made yet has no
        // range and reaches nothing. The capsule toward the current order's
        // target comes with the orders' attack targets.
        if (owner.get_definition()->weapons != nullptr)
        {
            if (const std::optional<f32> range = owner.get_weapons().get_max_weapon_range())
            {
                const f64 reach = *range;
                weapon_aabb = {{p.x - reach, p.y - reach, p.z - reach}, {p.x + reach, p.y + reach, p.z + reach}};
                if (const attackable_unit_grid* grid = get_owner_attackable_enemy_grid(&owner))
                {
                    weapon_cell_range = point_range::make(*grid, p, *range).value_or(point_range{});
                }
            }
        }

        const unit_move& move = owner.get_move();
        if (move.get_segments().empty())
        {
            return;
        }
        const destination target = move.get_segments().first_segment().calculate_destination(simulation, owner, move);
        if (!target.has_value() || target.get_gravity_well() != well)
        {
            return;
        }
        const double3 target_position = target.get_position();
        const float3 to_target = (target_position - well->get_position()).to_float3() - relative;
        if (dot(to_target, to_target) > 0.f)
        {
            destination_capsule = capsule{line_segment{relative, to_target}, definition.radius};
        }
    }

    namespace
    {
        void unit_spatial_serialize_box(serializer& s, std::string_view key, spatial_aabb& box)
        {
            begin_object(s, key);
            std::array<f64, 3> low = {box.min_vertex.x, box.min_vertex.y, box.min_vertex.z};
            std::array<f64, 3> high = {box.max_vertex.x, box.max_vertex.y, box.max_vertex.z};
            serialize(s, "min_vertex", low);
            serialize(s, "max_vertex", high);
            box.min_vertex = {low[0], low[1], low[2]};
            box.max_vertex = {high[0], high[1], high[2]};
            end_object(s);
        }

        u32 unit_spatial_capsule_checksum(const std::optional<capsule>& value)
        {
            if (!value.has_value())
            {
                return 0;
            }
            return fletcher32_of(value->axis.origin) + fletcher32_of(value->axis.direction_with_magnitude) +
                   fletcher32_of(value->radius) + 1;
        }

        u32 unit_spatial_double3_checksum(const double3& value)
        {
            return fletcher32_of(value.x) + fletcher32_of(value.y) + fletcher32_of(value.z);
        }
    } // namespace

    void serialize(serializer& s, unit_spatial_data& data)
    {
        serialize(s, "is_valid", data.is_valid);
        unit_spatial_serialize_box(s, "current_collision_aabb", data.current_collision_aabb);
        unit_spatial_serialize_box(s, "projected_collision_aabb", data.projected_collision_aabb);
        unit_spatial_serialize_box(s, "weapon_aabb", data.weapon_aabb);
        serialize_object(s, "weapon_cell_range", data.weapon_cell_range);
        serialize(s, "start_sweep_index", data.start_sweep_index);
        serialize_optional_capsule(s, "destination_capsule", data.destination_capsule);
        serialize_optional_capsule(s, "capsule_to_primary_attack_target", data.capsule_to_primary_attack_target);
        serialize_sphere(s, "spatial_sphere", data.spatial_sphere);
        serialize_sphere(s, "line_of_sight_sphere", data.line_of_sight_sphere);
    }

    u32 make_checksum(const unit_spatial_data& data)
    {
        u32 checksum = 0;
        for (const spatial_aabb* box :
             {&data.current_collision_aabb, &data.projected_collision_aabb, &data.weapon_aabb})
        {
            checksum += unit_spatial_double3_checksum(box->max_vertex) + unit_spatial_double3_checksum(box->min_vertex);
        }
        checksum += fletcher32_of(data.weapon_cell_range.width) + fletcher32_of(data.weapon_cell_range.height);
        checksum +=
            fletcher32_of(data.weapon_cell_range.begin_coord.x) + fletcher32_of(data.weapon_cell_range.begin_coord.y);
        checksum += data.start_sweep_index;
        checksum += unit_spatial_capsule_checksum(data.destination_capsule) +
                    unit_spatial_capsule_checksum(data.capsule_to_primary_attack_target);
        for (const sphere* each : {&data.spatial_sphere, &data.line_of_sight_sphere})
        {
            checksum += fletcher32_of(each->radius) + fletcher32_of(each->center);
        }
        return checksum;
    }
} // namespace velk
