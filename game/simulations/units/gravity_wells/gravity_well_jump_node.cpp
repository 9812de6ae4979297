#include "game/simulations/units/gravity_wells/gravity_well_jump_node.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    void serialize(serializer& s, gravity_well_jump_node& node)
    {
        begin_object(s, "capsule");
        begin_object(s, "axis");
        serialize_finite_float3(s, "origin", node.capsule.axis.origin);
        serialize_finite_float3(s, "direction_with_magnitude", node.capsule.axis.direction_with_magnitude);
        end_object(s);
        serialize_finite(s, "radius", node.capsule.radius);
        end_object(s);
        serialize_entity_ptr(s, "gravity_well", node.gravity_well);
    }

    void serialize_optional_gravity_well_jump_node(serializer& s, std::string_view key,
                                                   std::optional<gravity_well_jump_node>& node)
    {
        // Read in place: the well's pointer is set after the read, at the
        // address recorded now.
        if (s.is_reading())
        {
            bool is_present = false;
            s.get_reader().read_presence(key, is_present);
            node.reset();
            if (is_present)
            {
                serialize_object(s, key, node.emplace());
            }
            return;
        }
        s.get_writer().write_presence(key, node.has_value());
        if (node.has_value())
        {
            serialize_object(s, key, *node);
        }
    }

    bool is_loaded_gravity_well_jump_node_valid(const gravity_well_jump_node& node)
    {
        return node.gravity_well != nullptr && node.gravity_well->is_gravity_well();
    }
} // namespace velk
