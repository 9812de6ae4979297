#include "game/simulations/players/economy/player_economy_definitions.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/exotics/exotic_definition.h"
#include "game/simulations/units/trade/trade_ship_data.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    void serialize(serializer& s, player_influence_definition& definition)
    {
        serialize_optional_vector(s, "reveal_npc_point_costs", definition.reveal_npc_point_costs);
    }

    void serialize(serializer& s, player_trade_ship_escort_definition& definition)
    {
        serialize_resource_ptr(s, "unit", definition.unit);
        serialize(s, "special_operation_unit_kind", definition.special_operation_unit_kind);
        serialize_size(s, "count_per_trade_ship", definition.count_per_trade_ship);
        serialize(s, "research_prerequisites", definition.research_prerequisites);
        serialize(s, "construction_time", definition.construction_time);
    }

    void serialize(serializer& s, player_trade_definition& definition)
    {
        serialize_object(s, "trade_income_rates", definition.trade_income_rates);
        serialize_optional_vector(s, "trade_ship_escorts", definition.trade_ship_escorts,
                                  max_trade_ship_escort_type_count);
        serialize_object(s, "trade_ship_death_assets", definition.trade_ship_death_assets);
    }

    void serialize(serializer& s, player_buildable_exotic_definition& definition)
    {
        serialize(s, "exotic_name", definition.exotic_name);
        serialize(s, "exotic_definition", definition.definition);
    }
} // namespace velk
