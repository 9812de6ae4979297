#include "game/game_client/rendering/main_view/game_client_sounds.h"

#include "engine/resources/resource_ptr.h"
#include "engine/sounds/fmod_sound.h"
#include "engine/sounds/fmod_sound_system.h"

namespace velk
{
    void game_client_sounds::play_unit_sound(const unit& unit, const resource_id& sound, const transform& world,
                                             const float3& velocity, fmod_sound_hook& hook)
    {
        _played.push_back({&unit, sound, world.position});
        if (_sounds == nullptr)
        {
            return;
        }
        resource_ptr<fmod_sound> resolved;
        resolved.set_id(sound);
        if (fmod_sound* playing = resolved.get())
        {
            _sounds->play_positionable_sound(*playing, world.position, velocity, &hook);
        }
    }
} // namespace velk
