#pragma once

#include "game/simulations/entities/entity.h"

#include <tuple>
#include <unordered_map>
#include <vector>

namespace velk
{
    class unit;
    class buff;
    class player;
    class ability;
    class weapon;
    class formation;
    class research_subject;
    class unit_item;
    template <typename EntityT> class entity_registry;

    // Lets a record that points at another entity be read before that entity
    // exists: while a state is read, each pointer's address is recorded with
    // the id of the entity it must point to, and once every entity has been
    // read resolve sets them all.
    class entity_ptr_serialization_fixup_table
    {
      public:
        entity_ptr_serialization_fixup_table();
        ~entity_ptr_serialization_fixup_table();

        entity_ptr_serialization_fixup_table(const entity_ptr_serialization_fixup_table&) = delete;
        entity_ptr_serialization_fixup_table& operator=(const entity_ptr_serialization_fixup_table&) = delete;

        // Records the address of a pointer that must point at the entity with
        // the id, which must have a value. For the eight kinds below.
        template <typename EntityT> void add_fixup(entity_id id, EntityT** address);

        void add_unit_fixup(entity_id id, unit** address) { add_fixup(id, address); }
        void add_buff_fixup(entity_id id, buff** address) { add_fixup(id, address); }
        void add_player_fixup(entity_id id, player** address) { add_fixup(id, address); }
        void add_ability_fixup(entity_id id, ability** address) { add_fixup(id, address); }
        void add_weapon_fixup(entity_id id, weapon** address) { add_fixup(id, address); }
        void add_formation_fixup(entity_id id, formation** address) { add_fixup(id, address); }
        void add_research_subject_fixup(entity_id id, research_subject** address) { add_fixup(id, address); }
        void add_unit_item_fixup(entity_id id, unit_item** address) { add_fixup(id, address); }

        // Sets every recorded pointer to the entity with its id, kind by kind
        // (unit, player, weapon, formation, buff, ability, research subject,
        // unit item). The ids come from state data: an id that names no
        // entity of its kind is logged as a warning, its pointers stay null,
        // and the answer is false, so that the owner rejects the state.
        [[nodiscard]] bool resolve(const entity_registry<unit>& units, const entity_registry<player>& players,
                                   const entity_registry<weapon>& weapons, const entity_registry<formation>& formations,
                                   const entity_registry<buff>& buffs, const entity_registry<ability>& abilities,
                                   const entity_registry<research_subject>& research_subjects,
                                   const entity_registry<unit_item>& unit_items);

      private:
        template <typename EntityT> using fixup_map = std::unordered_map<entity_id, std::vector<EntityT**>>;

        // One map per kind, from an id to the pointers to set to its entity.
        std::tuple<fixup_map<unit>, fixup_map<buff>, fixup_map<player>, fixup_map<ability>, fixup_map<weapon>,
                   fixup_map<formation>, fixup_map<research_subject>, fixup_map<unit_item>>
            _fixups;
    };
} // namespace velk
