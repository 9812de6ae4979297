#pragma once

#include "game/simulations/target_filters/target_filter_unit_type.h"
#include "game/simulations/target_filters/target_ownership.h"

#include <vector>

namespace velk
{
    class serializer;
    class validation_error_sink;

    // Which units may be the target of something. So far the unit types and
    // the ownerships it admits; its constraints, exemptions, definitions and
    // its evaluation come with the target filters.
    struct target_filter
    {
        std::vector<target_filter_unit_type> unit_types;
        std::vector<target_ownership> ownerships;

        // The filter that admits only the targeting player's own units.
        bool is_self_only() const;

        // Reports its problems (none are checked yet).
        void validate(validation_error_sink& errors) const;
    };

    // "unit_types" and "ownerships", each written only when not empty.
    void serialize(serializer& s, target_filter& filter);
} // namespace velk
