#include "game/simulations/players/building/player_buildable_strikecraft.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "game/simulations/players/player.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/units/strikecraft/strikecraft_definition.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        u32 buildable_strikecraft_id_checksum(const unit_definition* definition)
        {
            if (definition == nullptr)
            {
                return 0;
            }
            return make_list_checksum(definition->get_id().get_text(),
                                      [](char c) { return static_cast<u32>(static_cast<u8>(c)); });
        }
    } // namespace

    void serialize(serializer& s, player_buildable_strikecraft::strikecraft_kind_data& data)
    {
        constexpr std::string_view key = "buildable_strikecrafts";
        if (s.is_writing())
        {
            writer& w = s.get_writer();
            w.begin_array(key, data.buildable_strikecrafts.size(), size_compression{}, false, false);
            for (const unit_definition* each : data.buildable_strikecrafts)
            {
                const unit_definition* written = each;
                serialize_definition_ptr_element(s, written);
            }
            w.end_array();
            return;
        }
        reader& r = s.get_reader();
        data.buildable_strikecrafts.clear();
        const u64 error_count = r.get_error_count();
        u64 size = 0;
        r.begin_array(key, size, size_compression{}, false);
        for (u64 i = 0; i < size && r.get_error_count() == error_count; ++i)
        {
            const unit_definition* definition = nullptr;
            serialize_definition_ptr_element(s, definition);
            if (definition == nullptr)
            {
                r.add_error(fmt::format("{}: an entry names no unit definition", key));
                break;
            }
            data.buildable_strikecrafts.push_back(definition);
        }
        r.end_array();
    }

    void player_buildable_strikecraft::setup()
    {
        for (strikecraft_kind_data& each : strikecraft_kind_datas)
        {
            each.buildable_strikecrafts.clear();
        }
        for (const resource_ptr<unit_definition>& reference : _this_player->get_definition()->buildable_strikecraft)
        {
            const unit_definition* const definition = reference.get();
            if (definition == nullptr || definition->strikecraft == nullptr)
            {
                continue;
            }
            const std::optional<u64> kind = definition->strikecraft->kind.get_uniforms_index();
            if (!kind.has_value() || *kind >= player_buildable_strikecraft_kind_count)
            {
                continue;
            }
            strikecraft_kind_datas[static_cast<std::size_t>(*kind)].buildable_strikecrafts.push_back(definition);
        }
    }

    void serialize(serializer& s, player_buildable_strikecraft& strikecraft)
    {
        serialize(s, "strikecraft_kind_datas", strikecraft.strikecraft_kind_datas);
    }

    u32 player_buildable_strikecraft::make_checksum() const
    {
        return make_list_checksum(strikecraft_kind_datas, [](const strikecraft_kind_data& data) {
            return make_list_checksum(data.buildable_strikecrafts, &buildable_strikecraft_id_checksum);
        });
    }
} // namespace velk
