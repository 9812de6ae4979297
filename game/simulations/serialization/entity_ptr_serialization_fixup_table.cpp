#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"

#include "game/simulations/abilities/ability.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/entities/entity_registry.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/players/player.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/weapons/weapon.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        // In ascending id order, so that the warnings come out the same on
        // every run.
        template <typename EntityT>
        bool resolve_fixups(const std::unordered_map<entity_id, std::vector<EntityT**>>& fixups,
                            const entity_registry<EntityT>& registry)
        {
            std::vector<entity_id> ids;
            ids.reserve(fixups.size());
            for (const auto& [id, addresses] : fixups)
            {
                ids.push_back(id);
            }
            std::sort(ids.begin(), ids.end());

            bool is_resolved = true;
            for (const entity_id id : ids)
            {
                EntityT* const entity = registry.find_entity(id);
                if (entity == nullptr)
                {
                    VELK_LOG("WARNING: state data refers to {} id {}, which does not exist",
                             to_string(EntityT::entity_type), id);
                    is_resolved = false;
                    continue;
                }
                for (EntityT** address : fixups.find(id)->second)
                {
                    *address = entity;
                }
            }
            return is_resolved;
        }
    } // namespace

    entity_ptr_serialization_fixup_table::entity_ptr_serialization_fixup_table() = default;
    entity_ptr_serialization_fixup_table::~entity_ptr_serialization_fixup_table() = default;

    template <typename EntityT> void entity_ptr_serialization_fixup_table::add_fixup(entity_id id, EntityT** address)
    {
        if (!VELK_CHECK(id.has_value()))
        {
            return;
        }
        std::get<fixup_map<EntityT>>(_fixups)[id].push_back(address);
    }

    template void entity_ptr_serialization_fixup_table::add_fixup(entity_id, unit**);
    template void entity_ptr_serialization_fixup_table::add_fixup(entity_id, buff**);
    template void entity_ptr_serialization_fixup_table::add_fixup(entity_id, player**);
    template void entity_ptr_serialization_fixup_table::add_fixup(entity_id, ability**);
    template void entity_ptr_serialization_fixup_table::add_fixup(entity_id, weapon**);
    template void entity_ptr_serialization_fixup_table::add_fixup(entity_id, formation**);
    template void entity_ptr_serialization_fixup_table::add_fixup(entity_id, research_subject**);
    template void entity_ptr_serialization_fixup_table::add_fixup(entity_id, unit_item**);

    bool entity_ptr_serialization_fixup_table::resolve(
        const entity_registry<unit>& units, const entity_registry<player>& players,
        const entity_registry<weapon>& weapons, const entity_registry<formation>& formations,
        const entity_registry<buff>& buffs, const entity_registry<ability>& abilities,
        const entity_registry<research_subject>& research_subjects, const entity_registry<unit_item>& unit_items)
    {
        // Every kind is resolved even after a failure, so that no pointer
        // that can be set is left null.
        bool is_resolved = resolve_fixups(std::get<fixup_map<unit>>(_fixups), units);
        is_resolved &= resolve_fixups(std::get<fixup_map<player>>(_fixups), players);
        is_resolved &= resolve_fixups(std::get<fixup_map<weapon>>(_fixups), weapons);
        is_resolved &= resolve_fixups(std::get<fixup_map<formation>>(_fixups), formations);
        is_resolved &= resolve_fixups(std::get<fixup_map<buff>>(_fixups), buffs);
        is_resolved &= resolve_fixups(std::get<fixup_map<ability>>(_fixups), abilities);
        is_resolved &= resolve_fixups(std::get<fixup_map<research_subject>>(_fixups), research_subjects);
        is_resolved &= resolve_fixups(std::get<fixup_map<unit_item>>(_fixups), unit_items);
        return is_resolved;
    }
} // namespace velk
