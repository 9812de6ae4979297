#pragma once

#include "engine/utility/integer_types.h"

#include <optional>

namespace velk
{
    class player;
    class simulation;

    // How a player's game was decided.
    enum class player_victory_type : u32
    {
        military = 0,
        home_planet = 1,
        diplomatic = 2,
        colonization = 3,
    };

    // A player's part in the victory step; the step itself is
    // update_player_victory.
    class player_victory
    {
      public:
        void update(simulation&) {}
    };

    // The team (or player, without teams) with the most planets.
    struct player_colonization_leader
    {
        std::optional<u16> player_index;
        std::optional<u16> team_index;
        u64 planet_count = 0;
    };

    // Once a second: losses, the last players or team standing, the
    // colonization and the diplomatic victory, then the losers' vision.
    void update_player_victory(simulation& simulation);

    // Whether the player in play has lost by the type: military by the
    // game's military victory type (planets: no planet and no alive ruler
    // ship; planets and ships: no unit at all); the others never here.
    bool has_player_lost(const simulation& simulation, const player& each, player_victory_type type);

    // The players in play that lost are marked lost; each one's synergy
    // allies still in play share its assets.
    void update_player_losses(simulation& simulation);

    // When only one player or one team remains (humans that left without
    // a computer player do not count), it wins and the game is over; also
    // when nobody remains.
    void check_last_players_standing(simulation& simulation);

    // None without players or with no planet owned.
    std::optional<player_colonization_leader> find_colonization_leader(const simulation& simulation);
    // ceil(planet count x the uniforms' percentage as a fraction).
    u64 get_colonization_victory_planet_count(const simulation& simulation);
} // namespace velk
