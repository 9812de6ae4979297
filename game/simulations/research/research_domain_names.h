#pragma once

#include "game/simulations/research/research_domain.h"

#include <string_view>

namespace velk
{
    // "civilian", "military"; the count asserts and gives "???", anything
    // beyond it gives "".
    std::string_view to_string(research_domain domain);
} // namespace velk
