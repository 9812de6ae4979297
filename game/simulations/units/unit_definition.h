#pragma once

#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/units/gravity_wells/gravity_well_definition.h"

#include <memory>
#include <string>

namespace velk
{
    // What a unit is, as loaded from its ".unit" file. Each optional part is
    // present when the file has it and decides which components a unit of
    // the definition owns.
    class unit_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::unit;

        unit_definition(const resource_id& id, const resource_address& address);
        // A definition made in code, without a file, named by its id text.
        explicit unit_definition(std::string name);

        velk::entity_type get_entity_type() const override { return entity_type; }
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;

        // The definition's id text, which names its units in texts.
        const std::string& get_name() const { return get_id().get_text(); }

        std::unique_ptr<gravity_well_definition> gravity_well;
    };
} // namespace velk
