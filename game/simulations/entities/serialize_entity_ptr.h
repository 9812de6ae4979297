#pragma once

#include <string_view>

namespace velk
{
    class serializer;

    // An entity pointer as the entity's id under the key, left out for a
    // null pointer. Reading leaves the pointer null and, for an id with a
    // value, records the pointer in the fix-up table of the installed
    // simulation serializer params, which sets it once every entity has been
    // read. For the unit, buff, player, ability, weapon, formation, research
    // subject and unit item kinds.
    template <typename EntityT> void serialize_entity_ptr(serializer& s, std::string_view key, EntityT*& ptr);
} // namespace velk
