#pragma once

#include "engine/resources/resource_id.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <vector>

namespace velk
{
    // What an owner holds of the particle effect the system made for it: the
    // system hands the effect over when it creates it and takes it back once
    // the effect has ended.
    class particle_effect_hook
    {
      public:
        bool has_particle_effect() const { return _particle_effect.has_value(); }

      private:
        friend class particle_effect_system;
        std::optional<u64> _particle_effect;
    };

    // The particle effects of the game client. Effects themselves (their
    // emitters, updates and drawing) come with the game renderer; until then
    // creating one records the definition and hands the owner a new effect,
    // which stays until the effect is ended.
    class particle_effect_system
    {
      public:
        void create_particle_effect(const resource_id& definition, particle_effect_hook& owner);
        // The owner's effect has stopped emitting and is gone.
        void end_particle_effect(particle_effect_hook& owner);

        // The definitions of the effects created, in order.
        const std::vector<resource_id>& get_created_definitions() const { return _created_definitions; }

      private:
        u64 _next_particle_effect = 0;
        std::vector<resource_id> _created_definitions;
    };
} // namespace velk
