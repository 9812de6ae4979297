#include "game/simulations/units/sounds/unit_sound_data.h"

#include "engine/utility/assert.h"

namespace velk
{
    unit_sound_data::~unit_sound_data()
    {
        VELK_ASSERT(!move_sound_hook.is_sound_playing());
        VELK_ASSERT(playing_unmanaged_sound_ref_count == 0);
    }
} // namespace velk
