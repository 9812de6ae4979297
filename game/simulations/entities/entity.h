#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/entities/entity_type.h"

#include <string>

namespace velk
{
    class serializer;
    class checksum_trace;

    struct entity_id_tag;
    using entity_id = named_integral<u32, entity_id_tag>;

    // The base of every run-time entity of the simulation. The entity
    // registry gives it its id once, when it is created, and marks it
    // released before it is destroyed.
    class entity
    {
      public:
        entity() = default;
        virtual ~entity();

        entity(const entity&) = delete;
        entity& operator=(const entity&) = delete;

        virtual entity_type get_entity_type() const = 0;
        virtual void serialize(serializer& s) = 0;
        // Adds the entity's state to the checksum; the trace, when given,
        // records what was added.
        virtual void make_checksum(u32& checksum, checksum_trace* trace) const = 0;
        // Names the entity in checksum traces.
        virtual std::string to_string() const = 0;

        entity_id get_id() const { return _id; }
        // Set once, by the registry.
        void set_id(entity_id id);

        bool is_released() const { return _is_released != 0; }
        void set_released() { _is_released = 1; }

      private:
        entity_id _id;
        u8 _is_released = 0;
    };

    // The entity's text, or "null" for none (as audit lines name owners).
    std::string to_string_or_null(const entity* named);
} // namespace velk
