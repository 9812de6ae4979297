#pragma once

#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/research/research_subject_definition.h"

namespace velk
{
    // A subject of a player's research tree. So far what the player paid to
    // start researching it; whether it is being researched is whether its
    // domain's queue holds it. The rest of its state comes with the research.
    class research_subject final : public definition_entity<research_subject_definition>
    {
      public:
        using definition_entity::definition_entity;

        // "start_price", left out when none.
        void serialize(serializer& s) override;
        // The start price's checksum, 0 without one.
        void make_checksum(u32& checksum, checksum_trace* trace) const override;

        // What was paid to start the research in progress; none otherwise.
        asset_values start_price;
    };
} // namespace velk
