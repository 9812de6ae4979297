#pragma once

#include "engine/collections/inplace_vector.h"
#include "game/simulations/target_filters/target_filter_unit_type.h"
#include "game/simulations/target_filters/target_ownership.h"

#include <cstddef>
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
        // At most one of each type.
        inplace_vector<target_filter_unit_type, static_cast<std::size_t>(target_filter_unit_type::count)> unit_types;
        std::vector<target_ownership> ownerships;

        // The filter that admits only the targeting player's own units.
        bool is_self_only() const;

        // Reports its problems (none are checked yet).
        void validate(validation_error_sink& errors) const;
    };

    // "unit_types" and "ownerships", each written only when not empty.
    void serialize(serializer& s, target_filter& filter);
} // namespace velk
