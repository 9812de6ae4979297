#include "game/simulations/actions/action_tooltip_line.h"

namespace velk
{
    void action_tooltip_line::validate(action_validation_params&, const std::string&) const {}

    void serialize(serializer&, action_tooltip_line&) {}
} // namespace velk
