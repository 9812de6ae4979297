#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/units/special_operations/special_operation_unit_kind.h"

#include <string>
#include <vector>

namespace velk
{
    class exotic_definition;
    class serializer;
    class unit_definition;

    // The "influence" part of a player definition: what revealing each NPC
    // costs in influence points, in order.
    struct player_influence_definition
    {
        std::vector<u32> reveal_npc_point_costs;

        friend bool operator==(const player_influence_definition&, const player_influence_definition&) = default;
    };

    void serialize(serializer& s, player_influence_definition& definition);

    // One escort type a trade port has built for its trade ships.
    struct player_trade_ship_escort_definition
    {
        resource_ptr<unit_definition> unit;
        velk::special_operation_unit_kind special_operation_unit_kind;
        u64 count_per_trade_ship = 0;
        velk::research_prerequisites research_prerequisites;
        // Seconds.
        f32 construction_time = 0.f;

        friend bool operator==(const player_trade_ship_escort_definition& a,
                               const player_trade_ship_escort_definition& b)
        {
            return a.unit.get_id() == b.unit.get_id() &&
                   a.special_operation_unit_kind == b.special_operation_unit_kind &&
                   a.count_per_trade_ship == b.count_per_trade_ship &&
                   a.research_prerequisites == b.research_prerequisites && a.construction_time == b.construction_time;
        }
    };

    // "unit", "special_operation_unit_kind", "count_per_trade_ship",
    // "research_prerequisites", "construction_time".
    void serialize(serializer& s, player_trade_ship_escort_definition& definition);

    // The "trade" part of a player definition: its income rates, the escorts
    // of its trade ships and what a lost trade ship costs.
    struct player_trade_definition
    {
        asset_values trade_income_rates;
        // At most two entries: a port keeps the escorts of two escort types.
        std::vector<player_trade_ship_escort_definition> trade_ship_escorts;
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
