#pragma once

#include "engine/sounds/fmod_sound_hook.h"
#include "engine/utility/integer_types.h"

namespace velk
{
    // The move sound of a unit, through its sound hook.
    struct unit_move_sound_hook
    {
        bool is_sound_playing() const { return hook.is_playing(); }

        fmod_sound_hook hook;
    };

    // The sounds a unit plays: never saved, never checksummed. Every sound
    // must have stopped before the unit is destroyed.
    struct unit_sound_data
    {
        unit_sound_data() = default;
        ~unit_sound_data();

        unit_sound_data(const unit_sound_data&) = delete;
        unit_sound_data& operator=(const unit_sound_data&) = delete;

        unit_move_sound_hook move_sound_hook;
        u32 playing_unmanaged_sound_ref_count = 0;
    };
} // namespace velk
