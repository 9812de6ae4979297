#pragma once

namespace velk
{
    class json_schema;

    // The "Unit Items" schema of item files: the keys of every item, those
    // of each item type under an if/then on "item_type", and the shared
    // records under "$defs".
    json_schema make_json_schema_unit_item_definition();
} // namespace velk
