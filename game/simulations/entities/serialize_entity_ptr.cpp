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

#include <fmt/format.h>

namespace velk
{
    template <typename EntityT> void serialize_entity_ptr(serializer& s, std::string_view key, EntityT*& ptr)
    {
        entity_id id = ptr != nullptr && s.is_writing() ? ptr->get_id() : entity_id();
        serialize_raw_id(s, key, id);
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

    template <typename EntityT>
    void serialize_entity_ptr_vector(serializer& s, std::string_view key, std::vector<EntityT*>& ptrs)
    {
        std::vector<u32> ids;
        if (s.is_writing())
        {
            ids.reserve(ptrs.size());
            for (const EntityT* each : ptrs)
            {
                ids.push_back(each != nullptr ? each->get_id().raw_value() : entity_id::invalid_value);
            }
            serialize_vector(s, key, ids);
            return;
        }
        reader& source = s.get_reader();
        const u64 error_count = source.get_error_count();
        serialize_vector(s, key, ids);
        ptrs.assign(ids.size(), nullptr);
        if (source.get_error_count() != error_count)
        {
            return;
        }
        for (std::size_t i = 0; i < ids.size(); ++i)
        {
            // The invalid value is refused before it becomes an id, which
            // would take it for a programming error.
            if (ids[i] == entity_id::invalid_value)
            {
                source.add_error(fmt::format("null entity in list. key={} index={}", key, i));
                return;
            }
            const entity_id id(ids[i]);
            if (entity_ptr_serialization_fixup_table* const table =
                    simulation_serializer_params::get_entity_ptr_fixup_table(s, id))
            {
                table->add_fixup(id, &ptrs[i]);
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
    template void serialize_entity_ptr_vector<unit>(serializer&, std::string_view, std::vector<unit*>&);
    template void serialize_entity_ptr_vector<buff>(serializer&, std::string_view, std::vector<buff*>&);
    template void serialize_entity_ptr_vector<player>(serializer&, std::string_view, std::vector<player*>&);
    template void serialize_entity_ptr_vector<ability>(serializer&, std::string_view, std::vector<ability*>&);
    template void serialize_entity_ptr_vector<weapon>(serializer&, std::string_view, std::vector<weapon*>&);
    template void serialize_entity_ptr_vector<research_subject>(serializer&, std::string_view,
                                                                std::vector<research_subject*>&);
    template void serialize_entity_ptr_vector<unit_item>(serializer&, std::string_view, std::vector<unit_item*>&);
} // namespace velk
