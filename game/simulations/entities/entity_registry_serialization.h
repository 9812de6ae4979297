#pragma once

// The state-data form of entity registries, for the files that read or
// write a simulation's state.

#include "engine/resources/resource_id.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/entities/entity_registry.h"
#include "game/simulations/serialization/simulation_serialization.h"

#include <fmt/format.h>

namespace velk
{
    // Each entity is an element object of the array "entities", which holds
    // exactly "entity_count" of them; in the positional formats this is the
    // plain sequence of every entity's id, definition and fields.
    //
    // The data comes from saved games and from other peers: reading stops at
    // the first error (an id without a value, not below the next entity id
    // or already taken, or a definition that is not loaded), so the owner
    // sees the reader's errors and rejects the state.
    template <typename EntityT> void entity_registry<EntityT>::read(serializer& s)
    {
        VELK_ASSERT(_entities.empty());
        VELK_ASSERT(_entity_id_map.empty());
        reader& source = s.get_reader();
        u64 entity_count = 0;
        serialize_size(s, "entity_count", entity_count);
        if (entity_count == 0)
        {
            // An empty registry stores only its count.
            return;
        }
        const u64 error_count = source.get_error_count();
        begin_fixed_size_array(s, "entities", entity_count);
        for (u64 i = 0; i < entity_count && source.get_error_count() == error_count; ++i)
        {
            source.begin_element_object();
            read_entity(s);
            source.end_element_object();
        }
        end_array(s);
    }

    template <typename EntityT> void entity_registry<EntityT>::read_entity(serializer& s)
    {
        reader& source = s.get_reader();
        const u64 error_count = source.get_error_count();
        entity_id id;
        serialize_with_default(s, "id", id, entity_id());
        const resource_id definition_id = resource_id::read(source, "def");
        if (source.get_error_count() != error_count)
        {
            return;
        }
        if (!id.has_value() || !(id < _next_entity_id))
        {
            source.add_error(fmt::format("entity id out of range. id={} next_entity_id={}", id, _next_entity_id));
            return;
        }
        if (_entity_id_map.find(id) != _entity_id_map.end())
        {
            source.add_error(fmt::format("duplicate entity id. id={}", id));
            return;
        }
        const auto* const definition = find_definition<typename EntityT::definition_type>(s, definition_id);
        if (definition == nullptr)
        {
            source.add_error(fmt::format("unknown {} definition. def={}", to_string(EntityT::entity_type),
                                         definition_id.get_text()));
            return;
        }
        EntityT* const entity = try_create_entity(definition, id);
        if (!VELK_CHECK(entity != nullptr))
        {
            return;
        }
        entity->serialize(s);
    }

    template <typename EntityT> void entity_registry<EntityT>::write(serializer& s) const
    {
        writer& destination = s.get_writer();
        // Never true: only created entities are listed. Writing goes on with
        // the others so that the report comes with the rest of the state, and
        // the count is that of the entities written, so that the state reads
        // back.
        u64 entity_count = 0;
        for (const EntityT* entity : _entities)
        {
            if (entity == nullptr)
            {
                VELK_ALERT("entity_registry:{} contains null entity!", _name);
            }
            else
            {
                ++entity_count;
            }
        }
        serialize_size(s, "entity_count", entity_count);
        if (entity_count == 0)
        {
            return;
        }
        begin_fixed_size_array(s, "entities", entity_count);
        for (EntityT* entity : _entities)
        {
            if (entity == nullptr)
            {
                continue;
            }
            destination.begin_element_object();
            entity_id id = entity->get_id();
            serialize_with_default(s, "id", id, entity_id());
            resource_id::write(destination, "def", entity->get_definition()->get_id());
            entity->serialize(s);
            destination.end_element_object();
        }
        end_array(s);
    }

    // The registry's record in the simulation state: "next_entity_id", then
    // the entity list. An id that reads as none keeps the current next id.
    template <typename EntityT> void serialize_entity_registry(serializer& s, entity_registry<EntityT>& registry)
    {
        entity_id next_entity_id = registry.get_next_entity_id();
        serialize(s, "next_entity_id", next_entity_id);
        if (s.is_reading())
        {
            registry.set_next_entity_id(next_entity_id);
            registry.read(s);
        }
        else
        {
            registry.write(s);
        }
    }
} // namespace velk
