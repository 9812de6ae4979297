#include "game/simulations/units/damage/pending_damage_manager.h"

#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "game/simulations/serialization/simulation_serialization.h"

namespace velk
{
    pending_damage_manager::~pending_damage_manager()
    {
        VELK_ASSERT(_pending_damages.empty());
        VELK_ASSERT(_added_during_update_pending_damages.empty());
    }

    void serialize_pending_damages(serializer& s, pending_damage_manager& manager)
    {
        serialize_records_not_kept_yet(s, "pending_damages", manager._pending_damages.size());
    }

    u32 pending_damage_manager::make_checksum() const
    {
        return make_list_checksum(_pending_damages, [](const pending_damage&) { return 0u; });
    }
} // namespace velk
