#include "game/simulations/players/player_definition.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/players/unity/player_unity_definition.h"

namespace velk
{
    player_definition::player_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    player_definition::~player_definition() = default;

    void player_definition::serialize(serializer& s)
    {
        if (s.is_reading())
        {
            bool is_present = false;
            s.get_reader().read_presence("unity", is_present);
            unity.reset();
            if (is_present)
            {
                unity = std::make_unique<player_unity_definition>();
                serialize_object(s, "unity", *unity);
            }
        }
        else
        {
            s.get_writer().write_presence("unity", unity != nullptr);
            if (unity != nullptr)
            {
                serialize_object(s, "unity", *unity);
            }
        }
    }

    void player_definition::make_checksum(u32&) const {}
} // namespace velk
