#include "game/simulations/units/gravity_wells/unit_count_entry.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    namespace
    {
        u32 unit_count_entry_name_checksum(const unit_definition* definition)
        {
            return definition != nullptr ? checksum_text(definition->get_name()) : 0u;
        }
    } // namespace

    void serialize(serializer& s, unit_count_entry& entry)
    {
        serialize_definition_ptr<unit_definition>(s, "unit_definition", entry.unit_definition);
        serialize_definition_ptr<unit_definition>(s, "strikecraft_owner_carrier_definition",
                                                  entry.strikecraft_owner_carrier_definition);
        serialize_with_default(s, "special_operation_unit_kind_index", entry.special_operation_unit_kind_index,
                               named_integral<u64>());
        serialize_with_default(s, "player_index", entry.player_index, player_index());
        serialize(s, "count", entry.count);
    }

    u32 make_checksum(const unit_count_entry& entry)
    {
        return unit_count_entry_name_checksum(entry.unit_definition) +
               unit_count_entry_name_checksum(entry.strikecraft_owner_carrier_definition) +
               static_cast<u32>(entry.special_operation_unit_kind_index.raw_value()) + entry.player_index.raw_value() +
               fletcher32_of(entry.count);
    }
} // namespace velk
