#include "game/uniforms/uniforms_name_entry.h"

#include "engine/serialization/serialize.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, uniforms_name_entry& entry)
    {
        velk::serialize(s, "name", entry.name);
    }

    u32 make_checksum(const uniforms_name_entry& entry)
    {
        return make_text_checksum(entry.name);
    }
} // namespace velk
