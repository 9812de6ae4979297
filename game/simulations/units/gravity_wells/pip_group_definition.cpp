#include "game/simulations/units/gravity_wells/pip_group_definition.h"

#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

namespace velk
{
    void validate_pip_group_definition(const pip_group_definition& record, std::optional<u32> pips_brush_tile_count,
                                       validation_error_sink& errors)
    {
        if (record.considered_full_supply_cost < 1)
        {
            errors.add_error(fmt::format("'{}' must be > 0", "considered_full_supply_cost"));
        }
        if (!pips_brush_tile_count.has_value())
        {
            errors.add_error("pips_brush must be tiled");
            return;
        }
        if (*pips_brush_tile_count != record.pip_offsets.size())
        {
            errors.add_error(fmt::format("pips_brush tiles total_count ({}) != pip_offsets ({})",
                                         *pips_brush_tile_count, record.pip_offsets.size()));
        }
    }
} // namespace velk
