#pragma once

#include "engine/utility/integer_types.h"

#include <string>

namespace velk
{
    class serializer;

    // An entry of a uniforms list that definitions refer to by name (unit
    // tags, build kinds, weapon tags): its position in the list is the index
    // the name resolves to.
    struct uniforms_name_entry
    {
        std::string name;

        friend bool operator==(const uniforms_name_entry&, const uniforms_name_entry&) = default;
    };

    // "name".
    void serialize(serializer& s, uniforms_name_entry& entry);

    // The text checksum of the name.
    u32 make_checksum(const uniforms_name_entry& entry);
} // namespace velk
