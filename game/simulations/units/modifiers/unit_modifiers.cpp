#include "game/simulations/units/modifiers/unit_modifiers.h"

#include "engine/utility/assert.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    const modifier_values& unit_modifiers::get_modifier_values(unit_modifier_type type) const
    {
        const u64 index = static_cast<u64>(type);
        VELK_ASSERT(index < _values.size());
        return _values[index < _values.size() ? index : 0];
    }

    void unit_modifiers::set_modifier_values(simulation& simulation, unit_modifier_type type,
                                             const modifier_values& values)
    {
        const u64 index = static_cast<u64>(type);
        if (!VELK_CHECK(index < _values.size()))
        {
            return;
        }
        _values[index] = values;
        if (this_unit.get() != nullptr && this_unit->get_trade_port_data() != nullptr)
        {
            this_unit->get_trade_port_data()->update_trade_capacity(simulation);
        }
    }
} // namespace velk
