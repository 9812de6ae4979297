#pragma once

#include "engine/resources/resource_address.h"
#include "engine/resources/resource_id.h"
#include "engine/utility/integer_types.h"

#include <functional>
#include <memory>

namespace velk
{
    class entity_definition;

    // How the factory engine reaches a factory's definitions without knowing
    // their class.
    class entity_definition_storage
    {
      public:
        virtual ~entity_definition_storage() = default;

        // Makes a definition, stores it under its id and gives it the next
        // stored index.
        virtual entity_definition& add_entity_definition(const resource_id& id, const resource_address& address) = 0;
        // Destroys every stored definition.
        virtual void clear() = 0;
        // Makes a definition that is not stored; its index is outside the
        // range of stored indices.
        virtual std::unique_ptr<entity_definition> create_detached_entity_definition(
            const resource_id& id, const resource_address& address) = 0;
        virtual u64 get_entity_definition_count() const = 0;
        virtual entity_definition* find_entity_definition(const resource_id& id) = 0;
        // In id order.
        virtual void for_each_entity_definition(const std::function<void(entity_definition&)>& callable) = 0;
        // Position-weighted over the stored definitions in id order.
        virtual u32 make_checksum() const = 0;
    };
} // namespace velk
