#include "game/simulations/players/economy/player_economy_definitions.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/exotics/exotic_definition.h"

namespace velk
{
    void serialize(serializer& s, player_influence_definition& definition)
    {
        serialize_optional_vector(s, "reveal_npc_point_costs", definition.reveal_npc_point_costs);
    }

    void serialize(serializer& s, player_trade_definition& definition)
    {
        serialize_object(s, "trade_income_rates", definition.trade_income_rates);
        serialize_object(s, "trade_ship_death_assets", definition.trade_ship_death_assets);
    }

    void serialize(serializer& s, player_buildable_exotic_definition& definition)
    {
        serialize(s, "exotic_name", definition.exotic_name);
        serialize(s, "exotic_definition", definition.definition);
    }
} // namespace velk
