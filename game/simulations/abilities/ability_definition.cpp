#include "game/simulations/abilities/ability_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/entity_definition_validation_params.h"

#include <fmt/format.h>

namespace velk
{
    ability_definition::ability_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void ability_definition::serialize(serializer& s)
    {
        serialize_resource_ptr_with_default(s, "action_data_source", action_data_source, "");
        if (s.is_reading())
        {
            level_source = ability_level_source::fixed_level_0;
            bool has_level_source = false;
            s.get_reader().read_presence("level_source", has_level_source);
            if (has_level_source)
            {
                serialize_enum_by_name(s, "level_source", level_source);
            }
        }
        else if (level_source != ability_level_source::fixed_level_0)
        {
            serialize_enum_by_name(s, "level_source", level_source);
        }
        if (level_source == ability_level_source::unity_ability_level)
        {
            serialize_vector(s, "total_required_unity_points", total_required_unity_points, {}, max_level_count);
        }
        else if (s.is_reading())
        {
            total_required_unity_points.clear();
        }
    }

    void ability_definition::make_checksum(u32& checksum) const
    {
        checksum += static_cast<u32>(level_source) +
                    make_list_checksum(total_required_unity_points, [](u64 points) { return fletcher32_of(points); });
    }

    void ability_definition::validate(entity_definition_validation_params& params) const
    {
        if (level_source != ability_level_source::unity_ability_level)
        {
            return;
        }
        const u64 level_count = get_level_count();
        if (level_count != total_required_unity_points.size())
        {
            params.add_error(fmt::format("data_source.level_count ({}) must be the same as "
                                         "total_required_unity_points.size ({}) when level_source=unity_ability_level. "
                                         "data_source={}",
                                         level_count, total_required_unity_points.size(),
                                         action_data_source.get_id().get_text()));
        }
    }

    u64 ability_definition::get_level_count() const
    {
        return action_data_source.has_id() ? action_data_source.get()->level_count : 1;
    }
} // namespace velk
