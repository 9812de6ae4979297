#include "game/simulations/units/trade/trade_port_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    void serialize(serializer& s, trade_port_data& data)
    {
        serialize_entity_ptr_vector(s, "trade_ships", data._trade_ships);
    }

    u32 make_checksum(const trade_port_data& data, checksum_trace* trace)
    {
        const u32 checksum = checksum_entity_ids(data._trade_ships);
        if (trace != nullptr)
        {
            trace->write_line(fmt::format("unit.trade_port_data:{}", checksum));
        }
        return checksum;
    }

    bool trade_port_data::remove_trade_ship(unit& trade_ship)
    {
        const auto found = std::find(_trade_ships.begin(), _trade_ships.end(), &trade_ship);
        if (found == _trade_ships.end())
        {
            return false;
        }
        _trade_ships.erase(found);
        return true;
    }

    bool trade_port_data::check_teardown() const
    {
        return VELK_CHECK(_trade_ships.empty());
    }
} // namespace velk
