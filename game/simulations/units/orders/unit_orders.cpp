#include "game/simulations/units/orders/unit_orders.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    void unit_orders::update(simulation&, f32 time_elapsed)
    {
        VELK_ASSERT(time_elapsed > 0.f);
    }

    void serialize(serializer& s, unit_orders& orders)
    {
        serialize(s, "recovery_position", orders.recovery_position);
    }

    u32 make_checksum(const unit_orders& orders)
    {
        const gravity_well_position& recovery = orders.recovery_position;
        return checksum_entity_id(recovery.gravity_well) + static_cast<u32>(recovery.offset.space) +
               fletcher32_of(recovery.offset.offset);
    }
} // namespace velk
