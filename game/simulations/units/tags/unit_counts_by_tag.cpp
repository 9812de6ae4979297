#include "game/simulations/units/tags/unit_counts_by_tag.h"

#include "engine/utility/assert.h"
#include "game/simulations/units/tags/unit_tag.h"
#include "game/simulations/units/unit_definition.h"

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
} // namespace velk
