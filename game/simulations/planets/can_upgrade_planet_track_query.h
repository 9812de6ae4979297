#pragma once

#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/queries/simulation_query.h"

#include <optional>

namespace velk
{
    class player;
    class simulation;
    class unit;
    struct research_prerequisites;

    // Whether a player may queue the next level of one of a planet's tracks,
    // at what price and for how long.
    class can_upgrade_planet_track_query final : public simulation_query
    {
      public:
        // The price and durations only for a given player and a track below
        // its top; the price and build time take the planet's current
        // modifiers.
        can_upgrade_planet_track_query(const unit& planet, const simulation& simulation, const player* player,
                                       planet_track_type track_type, bool will_use_market);

        // Not the owner, then the track at its top, then the purchase: the
        // first asset the player's balance does not cover, then the level's
        // research.
        simulation_query_status get_status() const override;

        bool is_owner = false;
        planet_track_level future_level{0};
        planet_track_level max_level{0};
        f32 unmodified_duration = 0.f;
        f32 duration = 0.f;
        // The purchase: the modified price and the research the level
        // needs (none for surveying), checked against the player. Market
        // trades come with the player economy.
        asset_values price;
        const research_prerequisites* prerequisites = nullptr;
        bool will_use_market = false;
        simulation_query_status purchase_status = simulation_query_status_type::ok;
    };

    // Whether a player may cancel the last queued upgrade of a track, and
    // what it gets back.
    class can_stop_upgrade_planet_track_query final : public simulation_query
    {
      public:
        can_stop_upgrade_planet_track_query(const unit& planet, const simulation& simulation, const player* player,
                                            planet_track_type track_type);

        simulation_query_status get_status() const override;

        bool is_owner = false;
        std::optional<u64> index;
        // The whole price while the upgrade has not progressed, else the
        // refund fraction of it.
        asset_values refund;
    };
} // namespace velk
