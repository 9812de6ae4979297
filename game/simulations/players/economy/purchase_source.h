#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/research/research_domain.h"

namespace velk
{
    // What a purchase or a reservation is for.
    enum class purchase_source_type : u32
    {
        research_subject = 0,
        research_tier = 1,
        unit_item = 2,
        unit = 3,
        unit_factory_deliverable = 4,
    };

    // A purchase's reservation: its kind, the entity it is for (subject,
    // item, unit or deliverable id) or the research tier.
    struct purchase_source
    {
        purchase_source_type type = purchase_source_type::research_subject;
        u64 id = 0;
        research_domain domain = research_domain::civilian;
        u32 tier = 0;

        friend bool operator==(const purchase_source&, const purchase_source&) = default;
    };
} // namespace velk
