#include "game/uniforms/debris_uniforms.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_map.h"
#include "engine/serialization/serialize_object.h"
#include "engine/utility/checksum.h"
#include "game/simulations/units/debris/unit_debris_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniforms_validation_params.h"

namespace velk
{
    const char* to_string(debris_size size)
    {
        switch (size)
        {
        case debris_size::small_debris:
            return "small_debris";
        case debris_size::large_debris:
            return "large_debris";
        }
        return "???";
    }

    void serialize(serializer& s, debris_group& group)
    {
        begin_object(s, "sizes");
        for (u64 size = 0; size < debris_size_count; ++size)
        {
            serialize_vector(s, to_string(static_cast<debris_size>(size)), group.sizes[size], size_compression{},
                             4294967295ull);
        }
        end_object(s);
    }

    void serialize_element(serializer& s, debris_group& group)
    {
        serialize_element_object(s, group);
    }

    u32 make_checksum(const debris_group& group)
    {
        return make_list_checksum(group.sizes, [](const std::vector<resource_ptr<unit_definition>>& pieces) {
            return make_list_checksum(pieces, [](const resource_ptr<unit_definition>& piece) {
                return make_text_checksum(piece.get_id().get_text());
            });
        });
    }

    void debris_uniforms::serialize(serializer& s)
    {
        serialize_map(s, "groups", groups, false);
    }

    void debris_uniforms::make_checksum(u32& checksum) const
    {
        checksum = make_list_checksum(groups, [](const auto& entry) {
            return velk::make_checksum(entry.second) + make_text_checksum(entry.first);
        });
    }

    void debris_uniforms::validate(uniforms_validation_params& params)
    {
        for (const auto& [name, group] : groups)
        {
            for (const std::vector<resource_ptr<unit_definition>>& pieces : group.sizes)
            {
                for (const resource_ptr<unit_definition>& piece : pieces)
                {
                    validate_unit_debris_definition(params, "debris_group_size", piece);
                }
            }
        }
    }

    const debris_group* debris_uniforms::find_group(std::string_view name) const
    {
        const auto found = groups.find(name);
        return found != groups.end() ? &found->second : nullptr;
    }
} // namespace velk
