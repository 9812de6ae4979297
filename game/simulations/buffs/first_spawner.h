#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    class player;
    class serializer;
    class unit;
    class unit_definition;

    // The unit at the origin of a buff. When that unit goes away the record
    // keeps what it was (definition, owner, skin offset) and drops the unit.
    struct first_spawner
    {
        velk::unit* unit = nullptr;
        const velk::unit_definition* unit_definition = nullptr;
        player* owner_player = nullptr;
        u8 random_skin_offset = 0;

        // Everything taken from the unit.
        static first_spawner make(velk::unit& of);
        // Drops the unit when it is the released one.
        void forget_unit(const velk::unit& released);
    };

    // One object under the key: "unit", "unit_definition", "owner_player",
    // "random_skin_offset".
    void serialize(serializer& s, std::string_view key, first_spawner& spawner);
    // random_skin_offset + the unit's id + the definition id's text checksum
    // + the owner's id (each 0 when null).
    u32 make_checksum(const first_spawner& spawner);
} // namespace velk
