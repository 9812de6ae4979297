#pragma once

// The field forms and checksum terms the command kinds share.

#include "engine/utility/integer_types.h"
#include "game/simulations/core/galaxy_offset.h"
#include "game/simulations/entities/entity.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velk
{
    class resource_id;
    class serializer;
    struct destination_snapshot;

    // A list of unit (or other entity) ids as an array without size limit.
    // Ids are written as they are, none included, so that a list read from
    // a peer is handed on unchanged.
    void serialize_unit_ids(serializer& s, std::string_view key, std::vector<entity_id>& ids);

    // An optional offset: a presence flag, then an object of "space" and
    // "offset".
    void serialize_command_offset(serializer& s, std::string_view key, std::optional<galaxy_offset>& offset);

    // Checksum terms.
    // Over the ids with weights 1, 2, ...: the id's raw value, 0 counting as 1.
    u32 checksum_unit_ids(const std::vector<entity_id>& ids);
    // With an offset its space plus fletcher32 of its vector's six words;
    // nothing without one.
    u32 checksum_command_offset(const std::optional<galaxy_offset>& offset);
    // The destination's unit id (raw) and its offset as above.
    u32 checksum_destination_snapshot(const destination_snapshot& destination);
    // Over the characters with weights 1, 2, ...: each as a signed 8-bit
    // value (whatever char's signedness), 0 counting as 1.
    u32 checksum_text(std::string_view text);
    u32 checksum_definition_id(const resource_id& id);
    // 1 or 0.
    constexpr u32 checksum_bool(bool value)
    {
        return value ? 1u : 0u;
    }
} // namespace velk
