#pragma once

#include "engine/collections/inplace_vector.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/exotics/exotic_type_index.h"

#include <string_view>

namespace velk
{
    class serializer;

    // A number of exotics of one kind.
    struct exotic_count
    {
        exotic_type_index type;
        u64 count = 0;

        friend bool operator==(const exotic_count&, const exotic_count&) = default;
    };

    // Amounts of several exotics: at most one pair per kind, at most ten
    // pairs, in the order they were added.
    using exotic_counts = inplace_vector<exotic_count, 10>;

    // An element object of "exotic_type_index" and "count". A pair read
    // without a kind keeps none and is written back as it was read, so that
    // data handed on from a peer never trips an assertion.
    void serialize(serializer& s, exotic_count& pair);

    // The pairs as an array under the key; more than ten read is a reader
    // error and reads as none.
    void serialize_exotic_counts(serializer& s, std::string_view key, exotic_counts& counts);

    // Over the pairs with weights 1, 2, ...: the kind's index (low 32 bits)
    // plus fletcher32 of the count, 0 counting as 1.
    u32 make_checksum_exotic_counts(const exotic_counts& counts);
} // namespace velk
