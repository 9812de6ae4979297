#include "game/simulations/actions/action_value_table.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, std::string_view key, action_value_table& table)
    {
        const std::optional<u64> table_size = s.get_table_size();
        if (!VELK_CHECK(table_size.has_value()))
        {
            return;
        }
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            table.values.clear();
            if (*table_size > max_action_value_table_size)
            {
                r.add_size_overflow_error(key, max_action_value_table_size, *table_size);
                return;
            }
            u64 size = *table_size;
            r.begin_array(key, size, {}, true);
            for (u64 i = 0; i < *table_size; ++i)
            {
                f32 value = 0.f;
                r.read_float_element(value);
                table.values.push_back(value);
            }
            r.end_array();
            return;
        }
        VELK_ASSERT(s.get_table_size() == table.size());
        writer& w = s.get_writer();
        w.begin_array(key, table.size(), {}, true, true);
        for (const f32 value : table.values)
        {
            w.write_float_element(value);
        }
        w.end_array();
    }

    u32 make_checksum(const action_value_table& table)
    {
        u32 sum = 0;
        u32 position = 1;
        for (const f32 value : table.values)
        {
            const u32 term = fletcher32_of(value);
            sum += (term != 0 ? term : 1u) * position;
            ++position;
        }
        return sum;
    }
} // namespace velk
