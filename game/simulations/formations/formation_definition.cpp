#include "game/simulations/formations/formation_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/entity_definition_validation_params.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace velk
{
    void serialize(serializer& s, formation_rank_group& group)
    {
        serialize(s, "width_scalar", group.width_scalar);
        serialize(s, "column_spacing", group.column_spacing);
        serialize(s, "row_spacing", group.row_spacing);
    }

    void serialize(serializer& s, formation_pattern_item& item)
    {
        serialize_size(s, "group_index", item.group_index);
        serialize(s, "column_weight", item.column_weight);
    }

    u32 make_checksum(const formation_pattern_item& item)
    {
        return fletcher32_of(item.group_index) + fletcher32_of(item.column_weight) +
               fletcher32_of(item.normalized_weight);
    }

    formation_definition::formation_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void formation_definition::serialize(serializer& s)
    {
        serialize_vector(s, "rank_distances", rank_distances);
        serialize_vector(s, "rank_groups", rank_groups);
        begin_object(s, "pattern");
        serialize_vector(s, "items", pattern_items);
        if (s.is_reading())
        {
            normalize_column_weights();
        }
        end_object(s);
    }

    void formation_definition::normalize_column_weights()
    {
        std::map<u64, f32> sums;
        for (const formation_pattern_item& item : pattern_items)
        {
            sums[item.group_index] += item.column_weight;
        }
        for (formation_pattern_item& item : pattern_items)
        {
            const f32 sum = sums[item.group_index];
            item.normalized_weight = std::fabs(sum) > 0.0001f ? item.column_weight / sum : item.column_weight;
        }
    }

    void formation_definition::make_checksum(u32& checksum) const
    {
        checksum += make_list_checksum(rank_distances, [](f32 distance) { return fletcher32_of(distance); });
        checksum += make_list_checksum(rank_groups, [](const formation_rank_group& group) {
            return fletcher32_of(group.width_scalar) + fletcher32_of(group.column_spacing) +
                   fletcher32_of(group.row_spacing);
        });
        checksum += make_list_checksum(pattern_items,
                                       [](const formation_pattern_item& item) { return velk::make_checksum(item); });
    }

    namespace
    {
        bool formation_definition_is_positive_finite(f32 value)
        {
            return std::isfinite(value) && value > 0.f;
        }

        json_schema_property formation_definition_positive_number()
        {
            json_schema_number_range range;
            range.set_minimum(0.f, true);
            return json_schema_property::from_number_range(range);
        }
    } // namespace

    void formation_definition::validate(entity_definition_validation_params& params) const
    {
        if (rank_distances.empty())
        {
            params.add_error(fmt::format("'{}' must be > 0", "rank_distances_size"));
        }
        for (u64 group = 0; group < rank_groups.size(); ++group)
        {
            bool is_used = false;
            for (const formation_pattern_item& item : pattern_items)
            {
                is_used = is_used || item.group_index == group;
            }
            if (!is_used)
            {
                params.add_error(fmt::format("group_index {} not found in pattern", group));
            }
        }
        if (pattern_items.empty())
        {
            params.add_error("pattern must not be empty");
        }
        for (const formation_pattern_item& item : pattern_items)
        {
            if (item.group_index >= rank_groups.size())
            {
                params.add_error(fmt::format("pattern item group_index {} not found in rank_groups", item.group_index));
            }
        }
        // The schema's exclusive minimum of 0, which the builder's counts rely on.
        for (u64 i = 0; i < rank_groups.size(); ++i)
        {
            const formation_rank_group& group = rank_groups[i];
            for (const auto& [name, value] :
                 {std::pair{"width_scalar", group.width_scalar}, std::pair{"column_spacing", group.column_spacing},
                  std::pair{"row_spacing", group.row_spacing}})
            {
                if (!formation_definition_is_positive_finite(value))
                {
                    params.add_error(fmt::format("'rank_groups[{}].{}' must be > 0", i, name));
                }
            }
        }
        for (u64 i = 0; i < pattern_items.size(); ++i)
        {
            if (!formation_definition_is_positive_finite(pattern_items[i].column_weight))
            {
                params.add_error(fmt::format("'pattern.items[{}].column_weight' must be > 0", i));
            }
        }
    }

    json_schema_property make_json_schema_formation_rank_group()
    {
        json_schema_object object;
        for (const char* name : {"width_scalar", "column_spacing", "row_spacing"})
        {
            object.add_property(name, formation_definition_positive_number());
        }
        return json_schema_property::from_object(std::move(object));
    }

    json_schema_property make_json_schema_formation_pattern_item()
    {
        json_schema_object object;
        object.add_property("group_index", json_schema_property::from_type(json_schema_type::integer));
        object.add_property("column_weight", formation_definition_positive_number());
        return json_schema_property::from_object(std::move(object));
    }

    json_schema_property make_json_schema_formation_pattern()
    {
        json_schema_object object;
        object.add_property("items",
                            json_schema_property::from_items(json_schema_items::from_property(
                                json_schema_property::from_ref(make_json_schema_def_ref("formation_pattern_item")))));
        return json_schema_property::from_object(std::move(object));
    }

    json_schema formation_definition::make_json_schema()
    {
        json_schema schema;
        schema.set_title("Formation");
        schema.add_property("version", json_schema_property::from_type(json_schema_type::integer));
        schema.add_property("rank_distances", json_schema_property::from_items(json_schema_items::from_property(
                                                  json_schema_property::from_type(json_schema_type::number))));
        schema.add_property("rank_groups", json_schema_property::from_items(json_schema_items::from_property(
                                               make_json_schema_formation_rank_group())));
        schema.add_property("pattern", make_json_schema_formation_pattern());
        schema.add_def("formation_pattern_item", make_json_schema_formation_pattern_item());
        return schema;
    }
} // namespace velk
