#include "game/simulations/units/spawning/spawn_units_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    namespace
    {
        u32 spawn_units_id_checksum(const resource_id& id)
        {
            return make_text_checksum(id.get_text());
        }
    } // namespace

    bool operator==(const spawn_units_entry& a, const spawn_units_entry& b)
    {
        return a.unit.get_id() == b.unit.get_id() && a.count == b.count;
    }

    bool operator==(const spawn_units_random_entry& a, const spawn_units_random_entry& b)
    {
        return a.unit.get_id() == b.unit.get_id() && !(a.weight < b.weight) && !(b.weight < a.weight);
    }

    bool operator==(const spawn_units_definition& a, const spawn_units_definition& b)
    {
        return a.required_units == b.required_units && a.random_units == b.random_units;
    }

    void serialize(serializer& s, spawn_units_entry& entry)
    {
        serialize(s, "unit", entry.unit);
        serialize_optional(s, "count", entry.count);
    }

    void serialize(serializer& s, spawn_units_random_entry& entry)
    {
        serialize(s, "unit", entry.unit);
        serialize(s, "weight", entry.weight);
    }

    void serialize(serializer& s, spawn_units_definition& definition)
    {
        serialize_optional_vector(s, "required_units", definition.required_units);
        serialize_optional_vector(s, "random_units", definition.random_units);
    }

    u32 make_checksum_spawn_units_definition(const spawn_units_definition& definition)
    {
        return make_list_checksum(definition.required_units,
                                  [](const spawn_units_entry& entry) {
                                      u32 checksum = spawn_units_id_checksum(entry.unit.get_id());
                                      if (entry.count.has_value())
                                      {
                                          checksum += static_cast<u32>(entry.count->first) +
                                                      static_cast<u32>(entry.count->second);
                                      }
                                      return checksum;
                                  }) +
               make_list_checksum(definition.random_units, [](const spawn_units_random_entry& entry) {
                   return spawn_units_id_checksum(entry.unit.get_id()) + fletcher32_of(entry.weight);
               });
    }
} // namespace velk
