#include "game/simulations/entities/entity_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 13> entity_type_names = {
            "player", "unit",      "unit_skin",        "flight_pattern", "action_data_source", "buff",   "ability",
            "weapon", "formation", "research_subject", "unit_item",      "npc_reward",         "exotic",
        };
    } // namespace

    std::string_view entity_type_to_string(entity_type type)
    {
        const auto index = static_cast<std::size_t>(type);
        if (index < entity_type_names.size())
        {
            return entity_type_names[index];
        }
        if (type == entity_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
