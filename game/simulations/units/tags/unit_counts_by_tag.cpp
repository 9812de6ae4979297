#include "game/simulations/units/tags/unit_counts_by_tag.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/units/tags/unit_tag.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

namespace velk
{
    void unit_counts_by_tag::add_unit(const unit_definition& definition)
    {
        for (const unit_tag& tag : definition.tags)
        {
            const u64 index = tag.uniforms_index();
            if (VELK_CHECK(index < _unit_counts.size()))
            {
                ++_unit_counts[index];
            }
        }
    }

    void unit_counts_by_tag::remove_unit(const unit_definition& definition)
    {
        for (const unit_tag& tag : definition.tags)
        {
            const u64 index = tag.uniforms_index();
            if (!VELK_CHECK(index < _unit_counts.size()))
            {
                continue;
            }
            if (VELK_CHECK(_unit_counts.at(tag.uniforms_index()) > 0))
            {
                --_unit_counts[index];
            }
        }
    }

    i64 unit_counts_by_tag::get_count(const unit_tag& tag) const
    {
        const u64 index = tag.uniforms_index();
        return VELK_CHECK(index < _unit_counts.size()) ? _unit_counts[index] : 0;
    }

    bool unit_counts_by_tag::is_empty() const
    {
        for (const i64 count : _unit_counts)
        {
            if (count != 0)
            {
                return false;
            }
        }
        return true;
    }

    void serialize_unit_counts_by_tag(serializer& s, std::string_view key, unit_counts_by_tag& counts)
    {
        begin_object(s, key);
        serialize(s, "unit_counts", counts._unit_counts, true);
        end_object(s);
        if (!s.is_reading())
        {
            return;
        }
        for (i64& count : counts._unit_counts)
        {
            if (count < 0)
            {
                s.get_reader().add_error(fmt::format("negative unit count. key={} count={}", key, count));
                count = 0;
            }
        }
    }

    u32 make_checksum_unit_counts_by_tag(const unit_counts_by_tag& counts)
    {
        return make_list_checksum(counts._unit_counts, [](i64 count) { return fletcher32_of(count); });
    }
} // namespace velk
