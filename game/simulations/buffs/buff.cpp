#include "game/simulations/buffs/buff.h"

namespace velk
{
    std::string buff::to_string() const
    {
        // Every buff is pending until buffs activate.
        return fmt::format("<buff({} : {})[{}]>", "pending", get_definition()->get_id().get_text(), get_id());
    }
} // namespace velk
