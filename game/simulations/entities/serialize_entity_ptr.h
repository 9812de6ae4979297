#pragma once

#include <string_view>
#include <vector>

namespace velk
{
    class serializer;

    // An entity pointer as the entity's id under the key, the invalid id for
    // a null pointer. Reading leaves the pointer null and, for an id with a
    // value, records the pointer in the fix-up table of the installed
    // simulation serializer params, which sets it once every entity has been
    // read. For the unit, buff, player, ability, weapon, formation, research
    // subject and unit item kinds.
    template <typename EntityT> void serialize_entity_ptr(serializer& s, std::string_view key, EntityT*& ptr);

    // A list of entity pointers as the entities' ids, in order. Reading
    // records every element in the fix-up table; the lists hold no null
    // entries, so an id without a value is a reader error naming the key.
    template <typename EntityT>
    void serialize_entity_ptr_vector(serializer& s, std::string_view key, std::vector<EntityT*>& ptrs);
} // namespace velk
