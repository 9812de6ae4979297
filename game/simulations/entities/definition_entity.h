#pragma once

#include "game/simulations/entities/entity.h"

#include <fmt/format.h>

#include <string>

namespace velk
{
    // The base of a run-time entity made from a definition of the matching
    // kind: it keeps the definition for the entity's whole life. The entity
    // registry of the kind constructs it from the definition and gives it
    // its id.
    //
    // An entity kind whose own state has not been written yet reads, writes
    // and checksums nothing beyond what its registry stores (its id and its
    // definition's id).
    template <typename DefinitionT> class definition_entity : public entity
    {
      public:
        using definition_type = DefinitionT;
        static constexpr velk::entity_type entity_type = DefinitionT::entity_type;

        explicit definition_entity(const DefinitionT& definition) : _definition(&definition) {}

        velk::entity_type get_entity_type() const override { return entity_type; }
        void serialize(serializer&) override {}
        void make_checksum(u32&, checksum_trace*) const override {}

        // "<{kind}({definition id})[{id}]>".
        std::string to_string() const override
        {
            return fmt::format("<{}({})[{}]>", velk::to_string(entity_type), _definition->get_id().get_text(),
                               get_id());
        }

        const DefinitionT* get_definition() const { return _definition; }

      private:
        const DefinitionT* _definition;
    };
} // namespace velk
