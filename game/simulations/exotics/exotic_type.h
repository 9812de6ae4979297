#pragma once

#include "engine/collections/inplace_vector.h"
#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/exotics/exotic_type_index.h"

#include <cstddef>

namespace velk
{
    class json_schema_property;
    class serializer;

    inline constexpr std::size_t max_exotic_type_count = 10;

    // A reference from data to one of the exotic kinds: its id, resolved
    // with the exotic uniforms to the kind's position.
    struct exotic_type
    {
        hashed_string id;
        exotic_type_index uniforms_index;
    };

    // One entry of an exotic list in a definition file: a kind and a count.
    struct exotic_type_count
    {
        velk::exotic_type exotic_type;
        u64 count = 0;
    };

    // At most ten entries; a longer list in a file is a reader error.
    using exotic_type_count_vector = inplace_vector<exotic_type_count, max_exotic_type_count>;

    // "exotic_type" (its id; reading forgets the index) and "count".
    void serialize(serializer& s, exotic_type_count& entry);
    // The id's text checksum plus F(count).
    u32 make_checksum(const exotic_type_count& entry);
    // "exotic_type" (string) and "count" (number), both required.
    json_schema_property make_json_schema_exotic_type_count();
} // namespace velk
