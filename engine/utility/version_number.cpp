#include "engine/utility/version_number.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void version_number::serialize(serializer& s)
    {
        velk::serialize(s, "major", major);
        velk::serialize(s, "minor", minor);
        velk::serialize(s, "patch", patch);
    }

    void serialize(serializer& s, version_number& version)
    {
        version.serialize(s);
    }
} // namespace velk
