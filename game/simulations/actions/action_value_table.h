#pragma once

#include "engine/collections/inplace_vector.h"
#include "engine/utility/integer_types.h"

#include <cstddef>
#include <string_view>

namespace velk
{
    class serializer;

    inline constexpr std::size_t max_action_value_table_size = 5;

    // One value per level of the definition that holds the table.
    struct action_value_table
    {
        inplace_vector<f32, max_action_value_table_size> values;

        std::size_t size() const { return values.size(); }
    };

    // The sum over the entries of F x its 1-based position, F being the
    // Fletcher-32 of the entry's bits (1 where that is 0).
    u32 make_checksum(const action_value_table& table);

    // Exactly the serializer's table size of numbers under the key, which
    // the holding definition sets to its level count first. Reading clears
    // the table and always leaves it at that size: an array of another
    // length is the reader's "static array size mismatch. key={}
    // expected_size={} actual_size={}" and missing values read as 0; a table
    // size above 5 is the reader's "size overflow. key={} expected_size={}
    // actual_size={}" and reads as empty.
    void serialize(serializer& s, std::string_view key, action_value_table& table);
} // namespace velk
