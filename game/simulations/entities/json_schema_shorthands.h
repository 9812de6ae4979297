#pragma once

#include "engine/serialization/json/json_schema.h"

#include <string_view>
#include <utility>

namespace velk::json_schema_shorthands
{
    // The definitions' schemas are built from a few node shapes again and
    // again: a reference to a shared definition, an array of one element
    // shape, a plain type and an object whose keys are left open.

    inline json_schema_property make_ref(std::string_view name)
    {
        return json_schema_property::from_ref(make_json_schema_def_ref(name));
    }

    inline json_schema_property make_array_of(json_schema_property element)
    {
        return json_schema_property::from_items(json_schema_items::from_property(std::move(element)));
    }

    inline json_schema_property make_type(json_schema_type type)
    {
        return json_schema_property::from_type(type);
    }

    inline json_schema_property make_empty_object()
    {
        return json_schema_property::from_object(json_schema_object{});
    }
} // namespace velk::json_schema_shorthands
