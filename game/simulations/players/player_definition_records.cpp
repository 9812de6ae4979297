#include "game/simulations/players/player_definition_records.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    void serialize(serializer& s, player_planet_level& level)
    {
        serialize_object(s, "upgrade_price", level.upgrade_price);
        serialize(s, "upgrade_duration", level.upgrade_duration);
        serialize(s, "experience_given_on_bombed_to_neutral", level.experience_given_on_bombed_to_neutral);
    }

    void serialize(serializer& s, player_planet_surveying_level& level)
    {
        serialize_object(s, "upgrade_price", level.upgrade_price);
        serialize(s, "upgrade_duration", level.upgrade_duration);
    }

    void serialize(serializer& s, player_structure_builder_definition& builder)
    {
        serialize(s, "ship", builder.ship);
        serialize(s, "special_operation_unit_kind", builder.special_operation_unit_kind);
    }
} // namespace velk
