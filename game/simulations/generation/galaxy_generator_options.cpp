#include "game/simulations/generation/galaxy_generator_options.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, galaxy_generator_options& options)
    {
        serialize(s, "excluded_npcs", options.excluded_npcs);
        serialize(s, "exclude_asteroids", options.exclude_asteroids);
        serialize(s, "exclude_militia", options.exclude_militia);
        serialize(s, "exclude_loot", options.exclude_loot);
    }
} // namespace velk
