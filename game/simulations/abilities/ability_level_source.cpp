#include "game/simulations/abilities/ability_level_source.h"

#include "engine/utility/enum_name_table.h"

#include <array>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 7> ability_level_source_names = {
            "fixed_level_0",      "internal_level",       "research_prerequisites_per_level",
            "npc_reward_level",   "npc_reputation_level", "unit_item",
            "unity_ability_level"};
    } // namespace

    std::string_view to_string(ability_level_source source)
    {
        return name_from_table(ability_level_source_names, static_cast<u64>(source));
    }
} // namespace velk
