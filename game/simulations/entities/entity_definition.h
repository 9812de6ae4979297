#pragma once

#include "engine/resources/resource_address.h"
#include "engine/resources/resource_id.h"
#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/entities/entity_type.h"

namespace velk
{
    class serializer;
    class localized_text_factory;
    class pre_load_entity_definition_params;
    struct resolve_references_params;
    class entity_definition_validation_params;

    struct entity_definition_index_tag;
    // The place of a definition among its factory's definitions.
    using entity_definition_index = named_integral<u32, entity_definition_index_tag>;

    // What every data-defined entity type has in common: its id, the file it
    // was read from and its index, and the operations through which the
    // definition factories read, check and checksum it. A reload reads the
    // same object again in place, so references to it stay valid.
    class entity_definition
    {
      public:
        entity_definition(const resource_id& id, const resource_address& address);
        virtual ~entity_definition();

        entity_definition(const entity_definition&) = delete;
        entity_definition& operator=(const entity_definition&) = delete;

        virtual entity_type get_entity_type() const = 0;
        // Reads or writes every field of the definition file, in either format.
        virtual void serialize(serializer& s) = 0;
        // Adds the definition's contribution to the definitions checksum.
        virtual void make_checksum(u32& checksum) const = 0;
        // Loads ahead the resources the definition refers to.
        virtual void pre_load(pre_load_entity_definition_params& params);
        // Turns names into the uniforms into indices; a name that resolves to
        // nothing adds an error to the params.
        virtual void resolve_references(resolve_references_params& params);
        virtual void resolve_localized_texts(const localized_text_factory& localized_texts);
        // Checks the definition; each problem goes to the params' add_error.
        virtual void validate(entity_definition_validation_params& params) const;

        const resource_id& get_id() const { return _id; }
        const resource_address& get_address() const { return _address; }
        entity_definition_index get_index() const { return _index; }
        bool has_index() const { return _index.has_value(); }
        // Given once, by the factory that made the definition.
        void set_index(entity_definition_index index);

      private:
        resource_id _id;
        resource_address _address;
        entity_definition_index _index;
    };
} // namespace velk
