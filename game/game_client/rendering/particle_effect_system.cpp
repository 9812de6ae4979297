#include "game/game_client/rendering/particle_effect_system.h"

namespace velk
{
    void particle_effect_system::create_particle_effect(const resource_id& definition, particle_effect_hook& owner)
    {
        _created_definitions.push_back(definition);
        owner._particle_effect = _next_particle_effect++;
    }

    void particle_effect_system::end_particle_effect(particle_effect_hook& owner)
    {
        owner._particle_effect.reset();
    }
} // namespace velk
