#include "game/simulations/units/orders/unit_order.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"

namespace velk
{
    void serialize(serializer& s, unit_order& order)
    {
        serialize_enum_by_value(s, "type", order.type);
        u32 source_type = static_cast<u32>(order.source_type);
        serialize_with_default(s, "source_type", source_type, 0u);
        if (s.is_reading())
        {
            if (source_type < static_cast<u32>(unit_order_source_type::count))
            {
                order.source_type = static_cast<unit_order_source_type>(source_type);
            }
            else
            {
                s.get_reader().add_enum_out_of_range_error("source_type", static_cast<i32>(source_type));
            }
        }
        serialize(s, "unit_ai_override", order.unit_ai_override);
        serialize(s, "is_exclusive", order.is_exclusive);
        serialize(s, "focus_fire", order.focus_fire);
        serialize(s, "allow_hyperspace", order.allow_hyperspace);
        serialize(s, "follow_target", order.follow_target);
        serialize(s, "do_threat_avoidance_pathing", order.do_threat_avoidance_pathing);
        serialize(s, "destination", order.destination);
        serialize_vector(s, "target_ids", order.target_ids);
        serialize_finite_float3(s, "forward", order.forward);
        serialize_with_default(s, "ability_id", order.ability_id, entity_id());
        serialize_finite(s, "arrival_range", order.arrival_range);
        serialize_optional_finite(s, "max_duration", order.max_duration);
    }

    u32 make_checksum(const unit_order& order)
    {
        const u32 flags = checksum_bool(order.is_exclusive) + 2u * checksum_bool(order.focus_fire) +
                          4u * checksum_bool(order.allow_hyperspace) + 8u * checksum_bool(order.follow_target) +
                          16u * checksum_bool(order.do_threat_avoidance_pathing);
        const std::optional<galaxy_offset>& offset = order.destination.offset;
        const u32 offset_terms =
            offset.has_value() ? static_cast<u32>(offset->space) + fletcher32_of(offset->offset) : 0u;
        return static_cast<u32>(order.type) + 64u * static_cast<u32>(order.source_type) + 32u * order.unit_ai_override +
               flags + order.destination.unit_id.raw_value() + offset_terms +
               make_list_checksum(order.target_ids, [](entity_id id) { return id.raw_value(); }) +
               fletcher32_of(order.forward) + order.ability_id.raw_value() + fletcher32_of(order.arrival_range) +
               (order.max_duration.has_value() ? 1u + fletcher32_of(*order.max_duration) : 0u);
    }
} // namespace velk
