#include "game/simulations/units/antimatter/unit_antimatter.h"

#include "game/simulations/units/antimatter/unit_antimatter_definition.h"

namespace velk
{
    void unit_antimatter::update_max_antimatter(const unit_antimatter_definition& definition)
    {
        _max_antimatter = definition.max_antimatter;
    }
} // namespace velk
