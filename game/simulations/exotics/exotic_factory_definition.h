#pragma once

#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"

#include <optional>

namespace velk
{
    class json_schema_property;
    class serializer;

    // The exotic-factory part of a unit definition: the unit builds exotics,
    // while it holds the required mutation when one is named.
    struct exotic_factory_definition
    {
        std::optional<hashed_string> required_mutation;
    };

    // "required_mutation" (optional).
    void serialize(serializer& s, exotic_factory_definition& definition);
    // The mutation name's text checksum, or 0.
    u32 make_checksum(const exotic_factory_definition& definition);
    json_schema_property make_json_schema_exotic_factory_definition();
} // namespace velk
