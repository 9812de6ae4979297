#pragma once

#include "engine/collections/collection_functions.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "engine/utility/memory_pool.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/checksums/simulation_checksum_quality.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/entities/entity_pools.h"

#include <fmt/format.h>

#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace velk
{
    class serializer;

    // The live entities of one kind: created in the kind's memory pool with
    // the id the owner allocated, kept in creation order and by id, and
    // destroyed once the simulation has released them.
    //
    // Ids are allocated by the registry's owner from the next entity id
    // (allocate_entity_id): they start at 0, grow by one per entity and are
    // never reused in a game, so an id kept after its entity was destroyed
    // never finds another entity.
    template <typename EntityT> class entity_registry
    {
      public:
        // The name appears in checksum traces ("units", "weapons", ...).
        entity_registry(std::string name, entity_pools& pools) : _name(std::move(name)), _pools(&pools) {}

        // Every entity must have been destroyed first.
        ~entity_registry()
        {
            VELK_ASSERT(_entities.empty());
            VELK_ASSERT(_entity_id_map.empty());
        }

        entity_registry(const entity_registry&) = delete;
        entity_registry& operator=(const entity_registry&) = delete;

        const std::string& get_name() const { return _name; }

        // The live entities in creation order.
        const std::vector<EntityT*>& get_entities() const { return _entities; }
        bool empty() const { return _entities.empty(); }

        entity_id get_next_entity_id() const { return _next_entity_id; }
        void set_next_entity_id(entity_id id) { _next_entity_id = id; }

        // Takes the next entity id for a new entity and increments it.
        entity_id allocate_entity_id()
        {
            const entity_id id = _next_entity_id;
            ++_next_entity_id;
            return id;
        }

        // The id for a new entity: the override when it has a value, which
        // may only move the next id forward (one below it is refused and the
        // next id used), else the next id; the next id then advances past it.
        entity_id allocate_entity_id(entity_id override_id)
        {
            if (override_id.has_value())
            {
                VELK_ASSERT(_next_entity_id.has_value());
                if (VELK_CHECK(_next_entity_id <= override_id))
                {
                    _next_entity_id = override_id;
                }
            }
            return allocate_entity_id();
        }

        // A new entity made from the definition (or creation parameters) in
        // the kind's pool, with the id; none without a definition. The id
        // must have a value and belong to no live entity.
        template <typename ParamsT> EntityT* try_create_entity(const ParamsT* params, entity_id id)
        {
            if (params == nullptr)
            {
                return nullptr;
            }
            memory_pool* const pool = _pools->get_pool(EntityT::entity_type);
            if (!VELK_CHECK(pool != nullptr) || !VELK_CHECK(id.has_value()) ||
                !VELK_CHECK(_entity_id_map.find(id) == _entity_id_map.end()))
            {
                return nullptr;
            }
            EntityT* const entity = new (pool->allocate(sizeof(EntityT))) EntityT(*params);
            entity->set_id(id);
            _entities.push_back(entity);
            _entity_id_map.emplace(id, entity);
            return entity;
        }

        // Destroys an entity that the simulation has released and returns its
        // memory to the pool.
        void destroy_entity(EntityT* entity)
        {
            VELK_ASSERT(entity->is_released());
            remove_value(_entities, entity);
            VELK_ASSERT(_entity_id_map.erase(entity->get_id()) == 1);
            entity->~EntityT();
            _pools->get_pool(EntityT::entity_type)->release(entity);
        }

        // The live entity with the id; none for an id without a value or
        // with no entity.
        EntityT* find_entity(entity_id id) const
        {
            if (!id.has_value())
            {
                return nullptr;
            }
            const auto iter = _entity_id_map.find(id);
            if (iter == _entity_id_map.end())
            {
                return nullptr;
            }
            if (!VELK_CHECK(EntityT::entity_type == iter->second->get_entity_type()))
            {
                return nullptr;
            }
            return static_cast<EntityT*>(iter->second);
        }

        // Destroys every entity without telling anyone and sets the next id
        // back to 0: for a state whose read was refused, whose entities were
        // never released in the usual way.
        void discard_all()
        {
            while (!_entities.empty())
            {
                EntityT* const entity = _entities.back();
                entity->set_released();
                destroy_entity(entity);
            }
            _next_entity_id = entity_id(0);
        }

        // The next entity id plus the Fletcher-32 of the entity count (as a
        // 64-bit value); at full quality plus every entity's own checksum, in
        // creation order. With a trace, one line per entity at full
        // quality, else one line for the registry.
        void make_checksum(u32& result, simulation_checksum_quality quality, checksum_trace* trace) const
        {
            result = _next_entity_id.raw_value() + fletcher32_of(static_cast<u64>(_entities.size()));
            if (quality == simulation_checksum_quality::full)
            {
                for (const EntityT* entity : _entities)
                {
                    u32 checksum = 0;
                    entity->make_checksum(checksum, trace);
                    result += checksum;
                    if (trace != nullptr)
                    {
                        trace->write_line(fmt::format("{}:{}", entity->to_string(), checksum));
                    }
                }
            }
            else if (trace != nullptr)
            {
                trace->write_line(fmt::format("{}:{}", _name, result));
            }
        }

        // The entity list of the simulation state: "entity_count" and then,
        // for each entity in creation order, its "id", its definition's id
        // "def" and the entity's own fields. Reading needs an empty registry
        // and the simulation serializer params, and recreates each entity
        // with its id. Defined in entity_registry_serialization.h.
        void read(serializer& s);
        void write(serializer& s) const;

      private:
        void read_entity(serializer& s);

        std::string _name;
        entity_pools* _pools;
        entity_id _next_entity_id{0};
        std::vector<EntityT*> _entities;
        // Hashed with the FNV-1a of the id's bytes; at most one entry per bucket on average.
        std::unordered_map<entity_id, entity*> _entity_id_map;
    };
} // namespace velk
