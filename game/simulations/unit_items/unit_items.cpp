#include "game/simulations/unit_items/unit_items.h"

#include "game/simulations/checksums/checksum_trace.h"

#include <fmt/format.h>

namespace velk
{
    u32 make_checksum(const unit_items&, checksum_trace* trace)
    {
        const u32 checksum = 0;
        if (trace != nullptr)
        {
            trace->write_line(fmt::format("unit.items:{}", checksum));
        }
        return checksum;
    }
} // namespace velk
