#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/research/research_prerequisites.h"

#include <optional>

namespace velk
{
    class ability_definition;
    class json_schema_property;
    class serializer;

    // The "ship_component_shop" part of a unit definition: what the unit
    // needs before it sells ship components.
    struct ship_component_shop_definition
    {
        std::optional<hashed_string> required_mutation;
        std::optional<research_prerequisites> required_prerequisites;
        std::optional<resource_ptr<ability_definition>> required_ability;
    };

    // "required_mutation", "required_prerequisites", "required_ability", each optional.
    void serialize(serializer& s, ship_component_shop_definition& definition);
    // The mutation's text checksum, the prerequisites' checksum and the ability id's text checksum.
    u32 make_checksum(const ship_component_shop_definition& definition);
    json_schema_property make_json_schema_ship_component_shop_definition();
} // namespace velk
