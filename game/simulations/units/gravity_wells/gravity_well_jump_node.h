#pragma once

#include "engine/math/capsule.h"
#include "game/simulations/core/double3.h"

#include <optional>
#include <string_view>

namespace velk
{
    class serializer;
    class unit;

    // Where a unit's position comes from: the unit itself by default, a
    // prediction in the future-orbits preview.
    class unit_position_source
    {
      public:
        virtual ~unit_position_source() = default;
        virtual double3 get_position(const unit& of) const;

        // The unit's own position.
        static const unit_position_source& get_default();
    };

    // A capsule placed in the galaxy: the origin absolute, the rest as in
    // the jump node's capsule.
    struct world_capsule
    {
        double3 origin;
        float3 sub_offset;
        float3 direction_with_magnitude;
        f32 radius = 0.f;
    };

    // Where a ship leaves a gravity well: a capsule from the well's edge
    // toward the destination, as wide as the well's jump-node radius, its
    // origin relative to where the edge ray started.
    struct gravity_well_jump_node
    {
        velk::capsule capsule;
        unit* gravity_well = nullptr;

        static world_capsule make_world_capsule(const gravity_well_jump_node& node, const unit_position_source& source);
    };

    // "capsule" ({"axis": {"origin", "direction_with_magnitude"}, "radius"},
    // every number finite) and "gravity_well" (the well's id, set once every
    // entity has been read).
    void serialize(serializer& s, gravity_well_jump_node& node);
    // The node as an object under the key, when there is one.
    void serialize_optional_gravity_well_jump_node(serializer& s, std::string_view key,
                                                   std::optional<gravity_well_jump_node>& node);
    // Whether a node read from state data names a gravity well; its owner
    // refuses the state otherwise.
    bool is_loaded_gravity_well_jump_node_valid(const gravity_well_jump_node& node);
} // namespace velk
