#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/sounds/fmod_sound.h"

namespace velk
{
    class serializer;

    // The "planet_elevators" part of a player definition. So far its
    // explosion sound; the meshes, car counts and travel times come with the
    // planets.
    struct planet_elevators_definition
    {
        resource_ptr<fmod_sound> explosion_sound;
    };

    void serialize(serializer& s, planet_elevators_definition& definition);
} // namespace velk
