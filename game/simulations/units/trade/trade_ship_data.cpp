#include "game/simulations/units/trade/trade_ship_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

namespace velk
{
    std::optional<asset_values> trade_ship_data::get_death_assets() const
    {
        const player* owner = this_unit->get_owner_player();
        if (owner == nullptr || !owner->get_definition()->trade.has_value())
        {
            return std::nullopt;
        }
        return owner->get_definition()->trade->trade_ship_death_assets;
    }

    bool trade_ship_data::gives_death_assets_to(const player* killer) const
    {
        const player* owner = this_unit->get_owner_player();
        if (is_escort() || killer == nullptr || owner == nullptr || killer == owner ||
            killer->alliances.has_alliance(player_alliance_type::cease_fire, owner->get_player_index()))
        {
            return false;
        }
        return get_death_assets().has_value();
    }

    void serialize(serializer& s, trade_ship_data& data)
    {
        serialize_with_default(s, "escort_type_index", data._escort_type_index, named_integral<u32>());
        u32 status = static_cast<u32>(data.status);
        serialize_with_default(s, "status", status, 0u);
        if (!s.is_reading())
        {
            return;
        }
        reader& r = s.get_reader();
        // The index picks one of the port's escort records: a larger one
        // from a save or another peer would index past them.
        if (data._escort_type_index.has_value() && data._escort_type_index.value() >= max_trade_ship_escort_type_count)
        {
            r.add_error(fmt::format("escort_type_index {} is not below {}", data._escort_type_index.value(),
                                    max_trade_ship_escort_type_count));
            data._escort_type_index = {};
        }
        if (status < static_cast<u32>(trade_ship_status::count))
        {
            data.status = static_cast<trade_ship_status>(status);
        }
        else
        {
            r.add_enum_out_of_range_error("status", static_cast<i64>(status));
        }
    }

    u32 make_checksum(const trade_ship_data& data)
    {
        const u32 status = static_cast<u32>(data.status);
        if (!data._escort_type_index.has_value())
        {
            return status;
        }
        return fletcher32_of(static_cast<u64>(data._escort_type_index.value())) + 1 + status;
    }
} // namespace velk
