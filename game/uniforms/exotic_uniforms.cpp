#include "game/uniforms/exotic_uniforms.h"

#include "engine/utility/checksum.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/exotics/exotic_type.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_validation_params.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, exotic_type_data& data)
    {
        serialize(s, "name", data.name);
        serialize_resource_ptr(s, "entity", data.entity);
    }

    void exotic_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_list_patch(s, *this, "type_datas", type_datas);
    }

    void exotic_uniforms::reset_for_patches()
    {
        type_datas.clear();
    }

    void exotic_uniforms::make_checksum(u32& checksum) const
    {
        checksum = make_list_checksum(type_datas, [](const exotic_type_data& data) {
            return make_text_checksum(data.name.get_text()) + make_text_checksum(data.entity.get_id().get_text());
        });
    }

    void exotic_uniforms::validate(uniforms_validation_params& params)
    {
        if (type_datas.size() > max_exotic_type_count)
        {
            VELK_ALERT("Too many exotic types. found={} , max={}", type_datas.size(), max_exotic_type_count);
        }
        for (const exotic_type_data& data : type_datas)
        {
            check_definition_id<exotic_definition>(params, data.entity.get_id());
        }
    }

    std::optional<u64> exotic_uniforms::find_exotic_type(std::string_view id) const
    {
        for (u64 index = 0; index < type_datas.size(); ++index)
        {
            if (type_datas[index].name.get_text() == id)
            {
                return index;
            }
        }
        return std::nullopt;
    }

    void resolve_exotic_type_id(const exotic_uniforms& uniforms, exotic_type& type, std::vector<std::string>& errors)
    {
        if (type.id.get_text().empty())
        {
            return;
        }
        const std::optional<u64> index = uniforms.find_exotic_type(type.id.get_text());
        if (!index.has_value())
        {
            errors.push_back(fmt::format("exotic_type not found in uniforms: {}", type.id.get_text()));
        }
        type.uniforms_index = exotic_type_index{index.value_or(0)};
    }
} // namespace velk
