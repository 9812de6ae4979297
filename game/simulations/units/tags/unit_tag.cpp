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
    void unit_tag::set_name(hashed_string name)
    {
        _name = std::move(name);
        _uniforms_index.reset();
    }

    u64 unit_tag::uniforms_index() const
    {
        VELK_ASSERT(_uniforms_index.has_value());
        return _uniforms_index.value_or(0);
    }

    void unit_tag::resolve_uniforms_index(resolve_references_params& params, std::string_view owner)
    {
        if (_name.get_text().empty())
        {
            params.errors.push_back(fmt::format("unit_tag:{} is empty", owner));
            _uniforms_index = 0;
            return;
        }
        if (params.uniforms != nullptr)
        {
            if (const std::optional<u64> index = params.uniforms->unit_tag.find_index(_name.get_text()))
            {
                _uniforms_index = *index;
                return;
            }
        }
        params.errors.push_back(fmt::format("unit_tag:{} not found in uniforms: {}", _name.get_text(), owner));
        _uniforms_index = 0;
    }

    bool unit_tag::operator==(const unit_tag& rhs) const
    {
        VELK_ASSERT(_uniforms_index.has_value() && rhs._uniforms_index.has_value());
        return _uniforms_index == rhs._uniforms_index;
    }

    void serialize_element(serializer& s, unit_tag& tag)
    {
        hashed_string name = tag.get_name();
        serialize_element(s, name);
        if (s.is_reading())
        {
            tag.set_name(std::move(name));
        }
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
