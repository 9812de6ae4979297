#pragma once

#include "game/simulations/entities/entity_definition.h"

namespace velk
{
    // A subject players research.
    // Read from its ".research_subject" file; its other fields come with its own subsystem.
    class research_subject_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::research_subject;

        research_subject_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;

        // Completing the subject keeps a player without planets in play while
        // a synergy ally still holds one.
        bool provides_victory_condition_alliance_guard = false;
    };
} // namespace velk
