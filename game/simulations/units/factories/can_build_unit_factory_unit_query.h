#pragma once

#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/queries/simulation_query_status.h"

namespace velk
{
    class player;
    class unit;

    // The unit's own requirements for a build (supply, limits, purchase,
    // research), worked out when the query is made. So far it carries its
    // answer; the checks come with the units' build requirements.
    struct can_build_unit_requirements_query
    {
        simulation_query_status status = simulation_query_status_type::ok;

        simulation_query_status get_status() const { return status; }
    };

    // The requirements' answer for the build query; the flag decides which
    // purchase details are reported once the purchase checks land.
    simulation_query_status check_unit_requirements(const can_build_unit_requirements_query& query,
                                                    bool report_purchase_details);

    // Whether a player may build a unit at a factory, worked out when the
    // query is made: the factory's checks first, then the unit's
    // requirements; the first refusal wins.
    struct can_build_unit_factory_unit_query
    {
        const unit* factory_unit = nullptr;
        const player* asking_player = nullptr;
        // The factory's answers for the definition's build kind without and
        // with its flag.
        bool supports_build_kind_without_flag = false;
        bool supports_build_kind = false;
        // As it was when the query was made.
        bool is_factory_functional = false;
        can_build_unit_requirements_query unit_requirements;
        // The unit comes from one of the player's free units of its kind.
        bool is_free = false;
        // The build part's price under the factory's price modifier, each
        // amount floored at 0.
        asset_values price;
        bool will_use_market = false;

        // No factory, a structure built on a planet, not the asker's, not
        // the build kind, not functional; ok otherwise.
        simulation_query_status check_factory() const;
        simulation_query_status get_status(bool report_purchase_details) const;
        simulation_query_status get_status() const { return get_status(true); }
    };
} // namespace velk
