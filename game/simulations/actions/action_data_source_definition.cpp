#include "game/simulations/actions/action_data_source_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        struct action_data_source_value_entry
        {
            std::string id;
            action_value value;
        };

        void serialize(serializer& s, action_data_source_value_entry& entry)
        {
            serialize(s, "action_value_id", entry.id);
            serialize(s, "action_value", entry.value);
        }

        struct action_data_source_planet_modifier_entry
        {
            std::string id;
            buff_planet_modifier modifier;
        };

        void serialize(serializer& s, action_data_source_planet_modifier_entry& entry)
        {
            serialize(s, "buff_planet_modifier_id", entry.id);
            serialize(s, "buff_planet_modifier", entry.modifier);
        }

        // A map as an array of {id, record} objects in id order; a repeated
        // id read is reported and skipped.
        template <typename Entry, typename Map>
        void action_data_source_serialize_map(serializer& s, std::string_view key, Map& map, auto member)
        {
            std::vector<Entry> entries;
            if (!s.is_reading())
            {
                for (const auto& [id, record] : map)
                {
                    Entry& entry = entries.emplace_back();
                    entry.id = id;
                    entry.*member = record;
                }
            }
            serialize_optional_vector(s, key, entries);
            if (!s.is_reading())
            {
                return;
            }
            map.clear();
            for (Entry& entry : entries)
            {
                if (!map.emplace(entry.id, std::move(entry.*member)).second)
                {
                    s.get_reader().add_error(
                        fmt::format("duplicate key in map. map={} duplicate_key={}", key, entry.id));
                }
            }
        }

        // Entries in id order weighted 1, 2, ...: the record's checksum plus
        // the id's, 1 where that is 0.
        template <typename Map> u32 action_data_source_map_checksum(const Map& map, auto record_checksum)
        {
            return make_list_checksum(map, [&](const auto& entry) {
                return record_checksum(entry.second) + make_text_checksum(entry.first);
            });
        }
    } // namespace

    action_data_source_definition::action_data_source_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void action_data_source_definition::serialize(serializer& s)
    {
        serialize_size_with_default(s, "level_count", level_count, 1);
        if (s.is_reading() && level_count > max_level_count)
        {
            s.get_reader().add_error(fmt::format("level_count({}) must be <= {}", level_count, max_level_count));
            level_count = max_level_count;
        }
        // Every per-level table holds one value per level.
        scoped_table_size table_size(s, level_count);
        action_data_source_serialize_map<action_data_source_value_entry>(s, "action_values", action_values,
                                                                         &action_data_source_value_entry::value);
        action_data_source_serialize_map<action_data_source_planet_modifier_entry>(
            s, "buff_planet_modifiers", buff_planet_modifiers, &action_data_source_planet_modifier_entry::modifier);
    }

    void action_data_source_definition::make_checksum(u32& checksum) const
    {
        checksum += fletcher32_of(level_count) +
                    action_data_source_map_checksum(
                        action_values, [](const action_value& value) { return velk::make_checksum(value); }) +
                    action_data_source_map_checksum(buff_planet_modifiers, [](const buff_planet_modifier& modifier) {
                        return velk::make_checksum(modifier);
                    });
    }

    void action_data_source_definition::validate(entity_definition_validation_params& params) const
    {
        entity_definition::validate(params);
        if (level_count == 0)
        {
            params.add_error(fmt::format("'{}' must be > {}", "level_count", 0));
        }
        // A buff modifier's amount is cached by its targets: only values that
        // tell when they change may give it.
        for (const auto& [id, modifier] : buff_planet_modifiers)
        {
            const action_value* value = find_action_value(modifier.value_id);
            if (value == nullptr)
            {
                params.add_error(fmt::format("action_value_id '{}' is not declared in action_data_source '{}'",
                                             modifier.value_id, get_id().get_text()));
                continue;
            }
            if (value->transform_type != action_value_transform_type::fixed &&
                value->transform_type != action_value_transform_type::current_buff_memory_value &&
                value->transform_type != action_value_transform_type::per_allied_player_in_gravity_well)
            {
                params.add_error(
                    fmt::format("action_value:{} transform_type:{} is not valid for buff modifiers (due to internal "
                                "caching)",
                                modifier.value_id, to_string(value->transform_type)));
            }
        }
    }

    const action_value* action_data_source_definition::find_action_value(std::string_view id) const
    {
        const auto found = action_values.find(id);
        return found != action_values.end() ? &found->second : nullptr;
    }

    const buff_planet_modifier* action_data_source_definition::find_buff_planet_modifier(std::string_view id) const
    {
        const auto found = buff_planet_modifiers.find(id);
        return found != buff_planet_modifiers.end() ? &found->second : nullptr;
    }
} // namespace velk
