#include "game/simulations/entities/entity_pools.h"

#include "engine/utility/assert.h"
#include "engine/utility/memory_pool.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/players/player.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/weapons/weapon.h"

#include <string>

namespace velk
{
    namespace
    {
        template <typename EntityT> void make_pool(std::unique_ptr<memory_pool>& pool, bool preallocate)
        {
            pool = std::make_unique<memory_pool>(std::string(to_string(EntityT::entity_type)), true);
            pool->initialize(sizeof(EntityT),
                             preallocate ? entity_pools::get_max_object_count(EntityT::entity_type) : 0);
        }

        std::size_t index_of(entity_type type)
        {
            return static_cast<std::size_t>(type);
        }
    } // namespace

    entity_pools::entity_pools(bool preallocate) : _preallocate(preallocate)
    {
        make_pool<player>(_pools[index_of(entity_type::player)], preallocate);
        make_pool<unit>(_pools[index_of(entity_type::unit)], preallocate);
        make_pool<ability>(_pools[index_of(entity_type::ability)], preallocate);
        make_pool<buff>(_pools[index_of(entity_type::buff)], preallocate);
        make_pool<weapon>(_pools[index_of(entity_type::weapon)], preallocate);
        make_pool<formation>(_pools[index_of(entity_type::formation)], preallocate);
        make_pool<research_subject>(_pools[index_of(entity_type::research_subject)], preallocate);
        make_pool<unit_item>(_pools[index_of(entity_type::unit_item)], preallocate);
    }

    entity_pools::~entity_pools()
    {
        // The pools go in a fixed order, so that their leak reports read the
        // same every time; each reports the objects it still has out.
        constexpr entity_type destruction_order[] = {
            entity_type::player, entity_type::unit,      entity_type::ability,          entity_type::buff,
            entity_type::weapon, entity_type::formation, entity_type::research_subject, entity_type::unit_item,
        };
        for (const entity_type type : destruction_order)
        {
            _pools[index_of(type)].reset();
        }
    }

    memory_pool* entity_pools::get_pool(entity_type type) const
    {
        const std::size_t index = index_of(type);
        return index < _pools.size() ? _pools[index].get() : nullptr;
    }

    u64 entity_pools::get_max_object_count(entity_type type)
    {
        switch (type)
        {
        case entity_type::player:
            return 40;
        case entity_type::unit:
            return 30'000;
        case entity_type::ability:
            return 60'000;
        case entity_type::buff:
            return 2'000;
        case entity_type::weapon:
            return 150'000;
        case entity_type::formation:
            return 1'000;
        case entity_type::research_subject:
            return 2'000;
        case entity_type::unit_item:
            return 1'000;
        default:
            return 0;
        }
    }
} // namespace velk
