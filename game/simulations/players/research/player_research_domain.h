#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/queries/simulation_query_status.h"

#include <optional>
#include <vector>

namespace velk
{
    class serializer;

    // Where a research tier stands for a player.
    enum class player_research_tier_status : u32
    {
        not_acquired = 0,
        acquiring = 1,
        acquired = 2,
    };

    // One tier of a research domain: its state, and what its definition
    // asks (copied from the player definition, never saved): the research
    // points the domain must reach and the acquire time.
    struct player_research_tier
    {
        player_research_tier_status status = player_research_tier_status::not_acquired;
        // Progress of the acquisition, 0 to 1.
        f32 acquiring_percentage = 0.f;
        f32 required_research_points = 0.f;
        f32 acquire_time = 0.f;

        friend bool operator==(const player_research_tier&, const player_research_tier&) = default;
    };

    // A player's tiers of one research domain and its research points. So
    // far what purchases check; acquiring tiers comes with the research.
    class player_research_domain
    {
      public:
        bool is_tier_valid(u32 tier) const { return tier < tiers.size(); }
        bool is_tier_acquiring(u32 tier) const;
        bool is_tier_acquired(u32 tier) const;

        // The last tier of the unbroken run of counting tiers from tier 0 (a
        // tier counts when acquired, or being acquired with count_acquiring);
        // none when tier 0 does not count. A counting tier above a gap does
        // not raise it.
        std::optional<u32> get_highest_acquired_tier(bool count_acquiring) const;

        // Marks a tier that is not acquired as being acquired; the caller's
        // query made sure of both.
        void start_acquire_tier(u32 tier);

        // Stops acquiring the tier: research_tier_is_invalid, player_lost or
        // research_tier_not_acquiring when it cannot, and then nothing
        // changes; the refund is the owner's research's.
        simulation_query_status cancel_acquire_tier(bool has_player_lost, u32 tier);

        // The lowest tier being acquired advances when the domain has its
        // points (or the owner infinite points) and the tier below is
        // acquired: by elapsed / acquire time (the elapsed seconds
        // themselves for a time of 0), at once with instant research. The
        // tier it acquired, if any.
        std::optional<u32> update_acquiring_tier(f32 elapsed_seconds, bool has_infinite_points, bool is_instant);

        std::vector<player_research_tier> tiers;
        // The points the owner's planets produce now and once what is being
        // built is done, and the sum of their research-rate modifiers.
        f32 research_points = 0.f;
        f32 future_research_points = 0.f;
        f32 rate_additive = 0.f;
        f32 rate_scalar = 0.f;
        // The domain's research queue is the owner's command state's.

        friend bool operator==(const player_research_domain&, const player_research_domain&) = default;
    };

    // "status" (0 to 2; a larger value read is out of range and kept out),
    // "acquiring_percentage".
    void serialize(serializer& s, player_research_tier& tier);
    // "tiers", "research_points", "future_research_points" (left out at 0;
    // not finite is a reader error), "rate_additive", "rate_scalar" (each left out at 0).
    void serialize(serializer& s, player_research_domain& domain);
} // namespace velk
