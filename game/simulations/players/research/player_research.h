#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_values.h"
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
    class research_subject;
    class research_subject_definition;
    class serializer;
    class simulation;
    struct player_research_definition;
    struct research_prerequisites;

    // A player's research: the tiers of its two domains, their research
    // points, the subjects it has completed (by definition id, in completion
    // order) and those it researches; the subject entities themselves are
    // held by the player.
    class player_research
    {
      public:
        // Fills the state for the owner's definition: one tier state per
        // tier definition of each domain, one research subject per listed
        // subject (created in the simulation's registry with the next id),
        // then the starting subjects completed with their full effects. A
        // starting subject the owner does not have is alerted and skipped.
        // Nothing without a research part.
        void initialize(simulation& simulation, player& owner);

        // The periodic pass (every 10 ticks, 0.1 s): the research points and
        // rate modifiers of the owner's planets, then for each domain,
        // civilian first, the tier step and the research step; a subject
        // that completes takes its effects before the next domain. Never for
        // an NPC.
        void update(simulation& simulation, player& owner, f32 elapsed_seconds);

        // Each domain's points from the owner's planets, now or once what is
        // being built or upgraded is done: (track + structures + additive)
        // times the scalar factor, never below 0, summed in planet order.
        static std::array<f32, 2> compute_research_points(const player& owner, bool is_future);
        // The floor of the domain's current or future points.
        i32 get_domain_research_points(research_domain domain, bool is_future) const;

        // Completes the subject (progress 1) with its effects and takes it
        // out of its queue; nothing when it is completed already.
        void complete_research_subject(simulation& simulation, player& owner, research_subject& subject);

        // ok when the prerequisites are met by the completed subjects (with
        // use_future, counting the subjects being researched), else
        // research_prerequisites_not_met; always ok for an owner ignoring
        // research prerequisites (player::get_research_prerequisites_status).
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
        // the domain's insufficient research points (the future points
        // count), checked in that order.
        simulation_query_status get_start_acquire_tier_status(bool has_player_lost, research_domain domain,
                                                              u32 tier) const;

        // Whether the owner can start acquiring the tier: its status (a
        // domain outside the two is an invalid tier; the option
        // "infinite_research_points" lifts the points), then the purchase,
        // which plans the lower tiers from the one after the highest held
        // (counting tiers being acquired) and must be paid. The markets come
        // with the NPCs, so the market flag changes nothing yet.
        can_start_acquire_research_tier_query make_can_start_acquire_tier_query(const player& owner,
                                                                                research_domain domain, u32 tier,
                                                                                bool can_use_market) const;

        // Starts acquiring the tier and the lower tiers the query planned,
        // and pays the tier's price; the query must be ok.
        void start_acquire_tier(player& owner, const can_start_acquire_research_tier_query& query,
                                research_domain domain, u32 tier);

        // Stops acquiring the tier when the domain's query allows it, giving
        // its price back: whole before any progress, else scaled by the
        // uniforms' refund fraction. Answers the query's status.
        simulation_query_status cancel_acquire_tier(simulation& simulation, player& owner, research_domain domain,
                                                    u32 tier);

        // The price of acquiring the tier from the owner's definition; none
        // for a tier it does not define.
        static asset_values get_tier_price(const player& owner, research_domain domain, u32 tier);

        // Copies each tier definition's requirement, acquire time and price
        // into the tier states (after a set-up or a load); tiers past the
        // definitions keep theirs.
        void refresh_tier_definitions(const player_research_definition* definition);

        // Ids of the completed research subjects, in completion order.
        std::vector<std::string> completed_research_subjects;
        // Ids of the subjects being researched.
        std::vector<std::string> researching_research_subjects;
        // Civilian, then military.
        std::array<player_research_domain, static_cast<u32>(research_domain::count)> domains;
        // The bonus unit limits of the completed subjects that have them, in
        // completion order.
        std::vector<unit_limits_definition> completed_bonus_unit_limits;

      private:
        void update_research_points(player& owner);
        research_subject* update_researching_subjects(simulation& simulation, player& owner, research_domain domain,
                                                      f32 elapsed_seconds);
        void on_research_subject_completed(simulation& simulation, player& owner, research_subject& subject);
    };

    // "research" (left out while nothing differs from a new player's):
    // "domains" with "civilian" and "military" (see the domain's form),
    // "completed_research_subjects", "researching_research_subjects".
    void serialize_player_research(serializer& s, player_research& research);
    // The weighted domains (tiers, points, rate modifiers), plus the
    // weighted text checksums of the completed and researching ids.
    u32 make_checksum(const player_research& research);
} // namespace velk
