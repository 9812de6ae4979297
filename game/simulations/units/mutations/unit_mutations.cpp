#include "game/simulations/units/mutations/unit_mutations.h"

#include "engine/utility/assert.h"

namespace velk
{
    unit_mutations::~unit_mutations()
    {
        VELK_ASSERT(_mutation_ref_counts.empty());
    }
} // namespace velk
