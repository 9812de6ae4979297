#include "game/simulations/exotics/exotic_factory.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, exotic_factory& factory)
    {
        serialize(s, "is_functional", factory._is_functional);
    }
} // namespace velk
