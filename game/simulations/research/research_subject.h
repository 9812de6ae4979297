#pragma once

#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/research/research_subject_definition.h"

namespace velk
{
    // Where a player's research subject stands.
    enum class research_subject_status : u32
    {
        none = 0,
        researching = 1,
        completed = 2,
        count = 3,
    };

    // A subject of a player's research tree: whether the player researches
    // it or has completed it, how far the research has come and what the
    // player paid to start it. A researching subject is one its domain's
    // queue holds.
    class research_subject final : public definition_entity<research_subject_definition>
    {
      public:
        using definition_entity::definition_entity;

        // "status" (0 to 2, left out at none; a larger value read is out of
        // range and kept out), "start_price" (left out when none),
        // "research_progress" (left out at 0; not finite is a reader error).
        void serialize(serializer& s) override;
        // status + the start price's checksum (0 without one) +
        // F(progress).
        void make_checksum(u32& checksum, checksum_trace* trace) const override;

        bool is_researching() const { return status == research_subject_status::researching; }
        bool is_research_completed() const { return status == research_subject_status::completed; }

        // Back to none: no price paid, no progress.
        void stop_researching();

        research_subject_status status = research_subject_status::none;
        // What was paid to start the research in progress; none otherwise.
        asset_values start_price;
        // 0 to 1; exactly 1 once completed.
        f32 research_progress = 0.f;
    };
} // namespace velk
