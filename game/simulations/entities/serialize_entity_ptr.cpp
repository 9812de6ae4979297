#include "game/simulations/entities/serialize_entity_ptr.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/players/player.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/weapons/weapon.h"

namespace velk
{
    template <typename EntityT> void serialize_entity_ptr(serializer& s, std::string_view key, EntityT*& ptr)
    {
        entity_id id = ptr != nullptr ? ptr->get_id() : entity_id();
        serialize_with_default(s, key, id, entity_id());
        if (s.is_reading())
        {
            ptr = nullptr;
            if (entity_ptr_serialization_fixup_table* const table =
                    simulation_serializer_params::get_entity_ptr_fixup_table(s, id))
            {
                table->add_fixup(id, &ptr);
            }
        }
    }

    template void serialize_entity_ptr<unit>(serializer&, std::string_view, unit*&);
    template void serialize_entity_ptr<buff>(serializer&, std::string_view, buff*&);
    template void serialize_entity_ptr<player>(serializer&, std::string_view, player*&);
    template void serialize_entity_ptr<ability>(serializer&, std::string_view, ability*&);
    template void serialize_entity_ptr<weapon>(serializer&, std::string_view, weapon*&);
    template void serialize_entity_ptr<formation>(serializer&, std::string_view, formation*&);
    template void serialize_entity_ptr<research_subject>(serializer&, std::string_view, research_subject*&);
    template void serialize_entity_ptr<unit_item>(serializer&, std::string_view, unit_item*&);
} // namespace velk
