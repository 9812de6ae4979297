#pragma once

namespace velk
{
    class json_schema;

    // The ".player" file format as a draft-07 schema for content authors'
    // editors: title "Players", every key with its shape, "race",
    // "home_planet" and "unit_limits" required, the shared records under
    // "$defs". A description only: files are never checked against it.
    json_schema make_json_schema_player_definition();
} // namespace velk
