#include "game/simulations/units/strikecraft/strikecraft_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    strikecraft_data::~strikecraft_data()
    {
        VELK_ASSERT(_owner_carrier == nullptr);
    }

    void serialize(serializer& s, strikecraft_data& data)
    {
        serialize_entity_ptr(s, "owner_carrier", data._owner_carrier);
    }

    u32 make_checksum(const strikecraft_data& data)
    {
        const unit* carrier = data._owner_carrier;
        return checksum_entity_id(carrier) +
               (carrier != nullptr ? checksum_text(carrier->get_definition()->get_name()) : 0u);
    }
} // namespace velk
