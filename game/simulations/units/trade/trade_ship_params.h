#pragma once

#include "engine/utility/named_integral.h"

namespace velk
{
    class unit;

    // What a trade ship is made with: the port it belongs to and the escort
    // type it was made as, if any.
    struct trade_ship_params
    {
        unit* owner_trade_port = nullptr;
        named_integral<u32> escort_type_index;
    };
} // namespace velk
