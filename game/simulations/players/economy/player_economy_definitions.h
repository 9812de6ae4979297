#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_values.h"

#include <string>
#include <vector>

namespace velk
{
    class exotic_definition;
    class serializer;

    // The "influence" part of a player definition: what revealing each NPC
    // costs in influence points, in order.
    struct player_influence_definition
    {
        std::vector<u32> reveal_npc_point_costs;

        friend bool operator==(const player_influence_definition&, const player_influence_definition&) = default;
    };

    void serialize(serializer& s, player_influence_definition& definition);

    // The "trade" part of a player definition. So far its income rates and
    // what a lost trade ship costs; the escorts come with the economy.
    struct player_trade_definition
    {
        asset_values trade_income_rates;
        asset_values trade_ship_death_assets;

        friend bool operator==(const player_trade_definition&, const player_trade_definition&) = default;
    };

    void serialize(serializer& s, player_trade_definition& definition);

    // One entry of "buildable_exotics": the exotic a player can build.
    struct player_buildable_exotic_definition
    {
        std::string exotic_name;
        resource_ptr<exotic_definition> definition;
    };

    void serialize(serializer& s, player_buildable_exotic_definition& definition);
} // namespace velk
