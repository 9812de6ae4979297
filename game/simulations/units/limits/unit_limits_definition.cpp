#include "game/simulations/units/limits/unit_limits_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/enum_name_table.h"
#include "engine/utility/fletcher32.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

#include <vector>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 3> unit_limits_scope_names = {"global", "star", "planet"};

        struct unit_limits_entry
        {
            std::string tag;
            u64 unit_limit = 0;
        };

        void serialize(serializer& s, unit_limits_entry& entry)
        {
            serialize(s, "tag", entry.tag);
            serialize(s, "unit_limit", entry.unit_limit);
        }

        void serialize_unit_limits_map(serializer& s, std::string_view key, unit_limits_map& map)
        {
            std::vector<unit_limits_entry> entries;
            if (!s.is_reading())
            {
                for (const auto& [tag, limit] : map)
                {
                    entries.push_back({tag, limit});
                }
            }
            serialize_optional_vector(s, key, entries);
            if (!s.is_reading())
            {
                return;
            }
            map.clear();
            for (unit_limits_entry& entry : entries)
            {
                if (!map.emplace(entry.tag, entry.unit_limit).second)
                {
                    s.get_reader().add_error(
                        fmt::format("duplicate key in map. map={} duplicate_key={}", key, entry.tag));
                }
            }
        }
    } // namespace

    std::string_view to_string(unit_limits_scope value)
    {
        return name_from_table(unit_limits_scope_names, static_cast<u64>(value));
    }

    void serialize(serializer& s, unit_limits_definition& definition)
    {
        for (std::size_t scope = 0; scope < definition.limits.size(); ++scope)
        {
            serialize_unit_limits_map(s, unit_limits_scope_names[scope], definition.limits[scope]);
        }
    }

    u32 make_checksum_unit_limits(const unit_limits_definition& definition)
    {
        return make_list_checksum(definition.limits, [](const unit_limits_map& map) {
            return make_list_checksum(
                map, [](const auto& entry) { return make_text_checksum(entry.first) + fletcher32_of(entry.second); });
        });
    }
} // namespace velk
