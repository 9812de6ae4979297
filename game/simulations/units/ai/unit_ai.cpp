#include "game/simulations/units/ai/unit_ai.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"

namespace velk
{
    void serialize(serializer& s, unit_ai& ai)
    {
        serialize(s, "enabled", ai.enabled);
        begin_object(s, "auto_order_mode_state");
        serialize(s, "mode", ai._auto_order_mode_state.mode);
        serialize(s, "mode_range", ai._auto_order_mode_state.mode_range);
        end_object(s);
    }

    u32 make_checksum(const unit_ai& ai)
    {
        const auto_order_mode_state& state = ai.get_auto_order_mode_state();
        return checksum_bool(ai.enabled) + fletcher32_of(state.mode_range) + state.mode;
    }
} // namespace velk
