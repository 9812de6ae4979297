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
    namespace
    {
        // "active_actions" when present, holding "auto_cast" (an object)
        // when the actions carry auto-cast settings and "targeting_type"
        // (by name, left out when untargeted).
        void serialize_ability_active_actions(serializer& s, std::optional<ability_active_actions>& actions)
        {
            if (s.is_reading())
            {
                reader& r = s.get_reader();
                bool is_present = false;
                r.read_presence("active_actions", is_present);
                actions.reset();
                if (!is_present)
                {
                    return;
                }
                actions.emplace();
                r.begin_object("active_actions");
                r.read_presence("auto_cast", actions->has_auto_cast);
                if (actions->has_auto_cast)
                {
                    // Its settings come with the abilities; the object is
                    // taken as read.
                    r.begin_object("auto_cast");
                    r.end_object();
                }
                bool has_targeting_type = false;
                r.read_presence("targeting_type", has_targeting_type);
                if (has_targeting_type)
                {
                    serialize_enum_by_name(s, "targeting_type", actions->targeting_type);
                }
                r.end_object();
                return;
            }
            writer& w = s.get_writer();
            w.write_presence("active_actions", actions.has_value());
            if (!actions.has_value())
            {
                return;
            }
            w.begin_object("active_actions");
            w.write_presence("auto_cast", actions->has_auto_cast);
            if (actions->has_auto_cast)
            {
                w.begin_object("auto_cast");
                w.end_object();
            }
            const bool has_targeting_type = actions->targeting_type != action_targeting_type::untargeted;
            w.write_presence("targeting_type", has_targeting_type);
            if (has_targeting_type)
            {
                serialize_enum_by_name(s, "targeting_type", actions->targeting_type);
            }
            w.end_object();
        }
    } // namespace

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
        if (level_source == ability_level_source::internal_level)
        {
            serialize_vector(s, "min_required_unit_levels", min_required_unit_levels, {}, max_level_count);
        }
        else if (s.is_reading())
        {
            min_required_unit_levels.clear();
        }
        serialize_ability_active_actions(s, active_actions);
    }

    void ability_definition::make_checksum(u32& checksum) const
    {
        checksum += static_cast<u32>(level_source) +
                    make_list_checksum(min_required_unit_levels, [](u8 level) { return static_cast<u32>(level); }) +
                    make_list_checksum(total_required_unity_points, [](u64 points) { return fletcher32_of(points); }) +
                    (active_actions.has_value() ? 1u + (active_actions->has_auto_cast ? 1u : 0u) +
                                                      static_cast<u32>(active_actions->targeting_type)
                                                : 0u);
    }

    void ability_definition::validate(entity_definition_validation_params& params) const
    {
        const u64 level_count = get_level_count();
        if (level_source == ability_level_source::internal_level && level_count != min_required_unit_levels.size())
        {
            params.add_error(fmt::format("data_source.level_count ({}) must be the same as "
                                         "min_required_unit_levels.size ({}) when level_source=internal_level. "
                                         "data_source={}",
                                         level_count, min_required_unit_levels.size(),
                                         action_data_source.get_id().get_text()));
        }
        if (level_source != ability_level_source::unity_ability_level)
        {
            return;
        }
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
