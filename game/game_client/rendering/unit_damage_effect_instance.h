#pragma once

#include "engine/math/float3.h"
#include "engine/math/float3x3.h"
#include "engine/math/transform.h"
#include "engine/sounds/fmod_sound_hook.h"
#include "engine/utility/integer_types.h"
#include "game/game_client/rendering/particle_effect_system.h"

#include <vector>

namespace velk
{
    class game_client_sounds;
    class unit;
    struct unit_damage_effect_definition;

    // What one frame's update of a damaged unit's effects reads of the unit
    // and the client.
    struct unit_damage_effect_render_state
    {
        u64 frame_key = 0;
        transform world_transform;
        const velk::unit* unit = nullptr;
        particle_effect_system* particle_effects = nullptr;
        game_client_sounds* sounds = nullptr;
    };

    // One running damage effect of a unit: its entry among the unit's damage
    // effect definitions, where it sits, its particle effect and its sound.
    struct unit_damage_effect_instance
    {
        // An index into the unit's damage effect definitions.
        u64 definition_index = 0;
        // Set by the owner list when the effect is to stop.
        bool is_finished = false;
        bool is_attached_to_mesh_point = false;
        float3 mesh_point_position;
        float3x3 mesh_point_orientation;
        transform world_transform;
        u64 frame_key = 0;
        particle_effect_hook particle_effect;
        fmod_sound_hook sound;

        // One frame: the frame key and world transform follow the unit; an
        // active effect creates its particle effect once and keeps its sound
        // playing at its place, starting it again whenever it stopped.
        // Answers whether the effect is finished and its particle effect
        // gone, so that the owner may drop it.
        bool update(const unit_damage_effect_render_state& state,
                    const std::vector<unit_damage_effect_definition>& definitions);
    };
} // namespace velk
