#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/research/player_research_domain.h"
#include "game/simulations/players/research/player_research_queries.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/research/research_domain.h"
#include "game/simulations/units/limits/unit_limits_definition.h"

#include <array>
#include <string>
#include <vector>

namespace velk
{
    class player;
    class player_definition;
    class research_subject_definition;
    class serializer;
    class simulation;
    struct research_prerequisites;

    // A player's research. So far the research subjects it has completed and
    // the prerequisites status read from them; the research state proper
    // comes with the player territory and research.
    class player_research
    {
      public:
        void update(simulation&, f32) {}

        // ok when the prerequisites are met by the completed subjects (with
        // use_future, counting the subjects being researched), else
        // research_prerequisites_not_met.
        simulation_query_status get_research_prerequisites_status(const research_prerequisites& prerequisites,
                                                                  bool use_future = false) const;

        // The last completed subject, in completion order, of the player's
        // definition whose definition provides the victory-condition alliance
        // guard; none without one.
        const research_subject_definition* get_completed_provides_victory_condition_alliance_guard_research_subject(
            const player_definition& definition) const;

        player_research_domain& get_domain(research_domain domain) { return domains[static_cast<u32>(domain)]; }
        const player_research_domain& get_domain(research_domain domain) const
        {
            return domains[static_cast<u32>(domain)];
        }

        // Whether a player (lost or not) could start acquiring the tier, the
        // purchase aside: research_tier_is_invalid, player_lost,
        // research_tier_already_acquiring, research_tier_already_acquired or
        // the domain's insufficient research points, checked in that order.
        simulation_query_status get_start_acquire_tier_status(bool has_player_lost, research_domain domain,
                                                              u32 tier) const;

        // Whether the owner can start acquiring the tier: its status (a
        // domain outside the two is an invalid tier; the option
        // "infinite_research_points" lifts the points), then the purchase,
        // which plans the lower tiers from the one after the highest held
        // (counting tiers being acquired). The markets come with the NPCs, so
        // the market flag changes nothing yet.
        can_start_acquire_research_tier_query make_can_start_acquire_tier_query(const player& owner,
                                                                                research_domain domain, u32 tier,
                                                                                bool can_use_market) const;

        // Starts acquiring the tier and the lower tiers the query planned;
        // the query must be ok.
        void start_acquire_tier(const can_start_acquire_research_tier_query& query, research_domain domain, u32 tier);

        // Ids of the completed research subjects.
        std::vector<std::string> completed_research_subjects;
        // Ids of the subjects being researched.
        std::vector<std::string> researching_research_subjects;
        // Civilian, then military.
        std::array<player_research_domain, static_cast<u32>(research_domain::count)> domains;
        // The bonus unit limits of the completed subjects that have them, in
        // completion order.
        std::vector<unit_limits_definition> completed_bonus_unit_limits;
    };

    // The tier states: "research", then "domains" with "civilian" and
    // "military", each holding "tiers" ("status", "acquiring_percentage").
    // Left out while no domain differs from the default.
    void serialize_player_research(serializer& s, player_research& research);
    // Each tier's status and F of its percentage, weighted by the tier's
    // place and its domain's; 0 while no domain has tiers.
    u32 make_checksum(const player_research& research);
} // namespace velk
