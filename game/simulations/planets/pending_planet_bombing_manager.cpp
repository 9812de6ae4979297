#include "game/simulations/planets/pending_planet_bombing_manager.h"

#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "game/simulations/serialization/simulation_serialization.h"

namespace velk
{
    pending_planet_bombing_manager::~pending_planet_bombing_manager()
    {
        VELK_ASSERT(_pending_planet_bombings.empty());
    }

    void serialize_pending_planet_bombings(serializer& s, pending_planet_bombing_manager& manager)
    {
        serialize_records_not_kept_yet(s, "pending_planet_bombings", manager._pending_planet_bombings.size());
    }

    u32 pending_planet_bombing_manager::make_checksum() const
    {
        return make_list_checksum(_pending_planet_bombings, [](const pending_planet_bombing&) { return 0u; });
    }
} // namespace velk
