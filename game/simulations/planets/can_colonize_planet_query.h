#pragma once

#include "game/simulations/players/research/player_research_queries.h"
#include "game/simulations/queries/simulation_query.h"

namespace velk
{
    class player;
    class simulation;
    class unit;

    // Whether a player may take a planet: the planet must be one, known to
    // the player, not owned (unless owned planets may be taken), of a type
    // the player can ever colonize with its research met, and its
    // colonization permission granted. The checks answer in that order.
    class can_colonize_planet_query final : public simulation_query
    {
      public:
        // With check_rules off every type can be colonized and no research
        // applies; with use_player_knowledge off the player sees the planet
        // and its real owner.
        can_colonize_planet_query(const unit& planet, const simulation& simulation, const player& player,
                                  bool check_rules, bool allow_owned, bool use_player_knowledge);

        simulation_query_status get_status() const override;

        const velk::player* player = nullptr;
        bool is_detected = false;
        const velk::player* known_owner = nullptr;
        const unit* planet = nullptr;
        bool can_ever_be_colonized = false;
        bool allow_owned = false;
        research_prerequisites_query research_prerequisites;
        // The planet's colonization permission as it stood.
        bool can_be_colonized_permission = false;
    };
} // namespace velk
