#include "game/simulations/units/tags/unit_tag.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

namespace velk
{
    void unit_tag::resolve_uniforms_index(resolve_references_params& params, std::string_view owner)
    {
        const std::string_view name = get_name().get_text();
        if (name.empty())
        {
            params.errors.push_back(fmt::format("unit_tag:{} is empty", owner));
            set_uniforms_index(0);
            return;
        }
        if (params.uniforms != nullptr)
        {
            if (const std::optional<u64> index = params.uniforms->unit_tag.find_index(name))
            {
                set_uniforms_index(index);
                return;
            }
        }
        params.errors.push_back(fmt::format("unit_tag:{} not found in uniforms: {}", name, owner));
        set_uniforms_index(0);
    }

    bool unit_tag::operator==(const unit_tag& rhs) const
    {
        return is_same_resolved_entry(rhs);
    }

    void serialize_element(serializer& s, unit_tag& tag)
    {
        serialize_uniforms_entry_reference_element(s, tag);
    }

    bool unit_tags_contain_any(const std::vector<unit_tag>& a, const std::vector<unit_tag>& b)
    {
        for (const unit_tag& first : a)
        {
            for (const unit_tag& second : b)
            {
                if (first == second)
                {
                    return true;
                }
            }
        }
        return false;
    }

    u32 make_checksum_unit_tags(const std::vector<unit_tag>& tags)
    {
        return make_list_checksum(tags,
                                  [](const unit_tag& tag) { return make_text_checksum(tag.get_name().get_text()); });
    }
} // namespace velk
