#include "game/simulations/core/destination.h"

#include "engine/serialization/serialize.h"
#include "engine/strings/to_string.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/core/unresolved_galaxy_offset.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, destination_snapshot& snapshot)
    {
        serialize_with_default(s, "unit_id", snapshot.unit_id, entity_id());
        serialize_optional(s, "offset", snapshot.offset);
    }

    void serialize(serializer& s, destination& value)
    {
        serialize_entity_ptr(s, "unit", value.target);
        serialize_optional(s, "offset", value.offset);
    }

    double3 destination::get_position() const
    {
        if (!VELK_CHECK(has_value()))
        {
            return {};
        }
        if (!offset.has_value())
        {
            return target->get_position();
        }
        const galaxy_transform& transform = target->get_transform();
        return galaxy_offset::apply(*offset, transform.position, transform.basis);
    }

    double3 destination::get_render_position(u32 frame) const
    {
        if (!VELK_CHECK(has_value()))
        {
            return {};
        }
        if (!offset.has_value())
        {
            return target->get_rendering_data().get_position_at_tick(frame);
        }
        return unresolved_galaxy_offset::resolve_for_frame(*offset, frame, target);
    }

    unit* destination::get_gravity_well() const
    {
        if (target == nullptr)
        {
            return nullptr;
        }
        return target->is_gravity_well() ? target : target->get_current_gravity_well();
    }

    std::string destination::to_string() const
    {
        if (target == nullptr)
        {
            return "null";
        }
        if (!offset.has_value())
        {
            return fmt::format("[to {}]", target->to_string());
        }
        return fmt::format("[to {} with offset {}]", target->to_string(), offset->to_string({}));
    }

    destination_snapshot destination::make_snapshot() const
    {
        destination_snapshot snapshot;
        if (target != nullptr)
        {
            snapshot.unit_id = target->get_id();
        }
        snapshot.offset = offset;
        return snapshot;
    }

    u32 make_checksum(const destination& value)
    {
        u32 checksum = 0;
        if (value.offset.has_value())
        {
            checksum += fletcher32_of(value.offset->offset) + static_cast<u32>(value.offset->space);
        }
        return checksum + (value.target != nullptr ? value.target->get_id().raw_value() : 0u);
    }
} // namespace velk
