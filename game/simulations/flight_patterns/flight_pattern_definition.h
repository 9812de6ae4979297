#pragma once

#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/flight_patterns/flight_pattern_movement.h"

#include <vector>

namespace velk
{
    class json_schema;

    // A manoeuvre a unit flies instead of heading straight for its
    // destination: its segments in order. Read from ".flight_pattern" files.
    class flight_pattern_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::flight_pattern;

        flight_pattern_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        void serialize(serializer& s) override;
        // Adds the position-weighted sum of the segments' checksums.
        void make_checksum(u32& checksum) const override;
        // A pattern needs at least one segment.
        void validate(entity_definition_validation_params& params) const override;

        // The schema of ".flight_pattern" files, for the schema dump.
        static json_schema make_json_schema();

        std::vector<flight_pattern_movement> segments;
    };
} // namespace velk
