#pragma once

#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/economy/can_make_purchase_query.h"
#include "game/simulations/queries/simulation_query_status.h"

namespace velk
{
    class player;
    class research_subject;
    class simulation;

    // Whether a player can start researching one of its subjects, and what
    // the start would buy: the tiers it acquires on the way and the price.
    struct can_start_research_subject_query
    {
        simulation_query_status status = simulation_query_status_type::ok;
        can_make_purchase_query purchase;
        asset_values price;

        simulation_query_status get_status() const { return status; }
    };

    // The first failing rule: player_lost, research_subject_not_owned,
    // research_subject_already_completed, research_subject_already_researching,
    // research_tier_is_invalid for a negative tier, why a tier up to the
    // subject's cannot be acquired (tiers are always acquired as needed), the
    // prerequisites (counting the subjects being researched), then the
    // price. The markets come with the NPCs, so the market flag changes
    // nothing yet.
    can_start_research_subject_query make_can_start_research_subject_query(const player& owner,
                                                                           const research_subject& subject,
                                                                           bool can_use_market);

    // When the query is ok: starts acquiring the tiers it planned, pays the
    // price, remembers it as the start price, puts the subject at the back
    // of its domain's queue and reports the change. Answers the query.
    can_start_research_subject_query start_research(simulation& simulation, player& owner, research_subject& subject,
                                                    bool can_use_market);

    // player_lost, research_subject_not_owned or
    // research_subject_not_researching, and nothing changes; otherwise the
    // start price goes back to the player (whole without progress, else
    // scaled by the uniforms' refund fraction), the subject's research
    // stops, it leaves its queue and the change is reported.
    simulation_query_status cancel_research(simulation& simulation, player& owner, research_subject& subject);
} // namespace velk
