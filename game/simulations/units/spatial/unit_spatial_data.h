#pragma once

#include "engine/math/capsule.h"
#include "engine/math/sphere.h"
#include "game/simulations/core/double3.h"
#include "game/simulations/units/spatial/attackable_unit_grid.h"

#include <memory>
#include <optional>
#include <vector>

namespace velk
{
    class serializer;
    class simulation;
    class unit;

    // An axis-aligned box in galaxy coordinates.
    struct spatial_aabb
    {
        double3 min_vertex;
        double3 max_vertex;

        friend bool operator==(const spatial_aabb&, const spatial_aabb&) = default;
    };

    // A unit's place in its gravity well's spatial partition, rebuilt by the
    // well's spatial update: its boxes, its weapon's grid cells, its index in
    // the well's sorted sweep list, capsules toward where it is going and
    // what it attacks, its spheres relative to the well, and the units it may
    // push this update.
    struct unit_spatial_data
    {
        unit_spatial_data();
        ~unit_spatial_data();
        unit_spatial_data(const unit_spatial_data&) = delete;
        unit_spatial_data& operator=(const unit_spatial_data&) = delete;

        // Fills the record from the unit and its well (the unit must be in
        // one).
        void make(simulation& simulation, unit& owner);

        bool is_valid = false;
        spatial_aabb current_collision_aabb;
        spatial_aabb projected_collision_aabb;
        spatial_aabb weapon_aabb;
        point_range weapon_cell_range;
        u32 start_sweep_index = 0;
        std::optional<capsule> destination_capsule;
        std::optional<capsule> capsule_to_primary_attack_target;
        sphere spatial_sphere;
        sphere line_of_sight_sphere;

        // The units this one may push this update; appended to from any
        // thread, in any order (not saved).
        void add_potential_unit_to_displace(unit& displaced);
        std::vector<unit*> get_potential_units_to_displace() const;
        void clear_potential_units_to_displace();

      private:
        struct potential_list;
        std::unique_ptr<potential_list> _potential_units_to_displace;
    };

    // The fields of the "spatial_data" object: "is_valid", the three boxes
    // ("min_vertex", "max_vertex"), "weapon_cell_range", "start_sweep_index",
    // the two optional capsules and the two spheres.
    void serialize(serializer& s, unit_spatial_data& data);
    // The corners of the boxes, F of the cell range's size and begin, the
    // sweep index, each capsule's checksum + 1 (0 when absent), F of each
    // sphere's radius and centre.
    u32 make_checksum(const unit_spatial_data& data);
} // namespace velk
