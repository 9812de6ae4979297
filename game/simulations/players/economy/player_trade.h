#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_values.h"

#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;

    // A player's trade: its trade partners and the ports of its own that
    // may receive trade ships, both in the order they joined, and the
    // recomputation of its capacity, which the rules that change it call
    // (the capacity itself and the trade income come with the player trade).
    class player_trade
    {
      public:
        void update_capacity(simulation&) { ++_capacity_update_count; }
        // How often the capacity was recomputed.
        u64 get_capacity_update_count() const { return _capacity_update_count; }

        // The trade income of each asset per second, which the income
        // breakdown reads; the assigned points that earn it come with the
        // player economy.
        asset_values income_rates;

        // Whether the other player is a trade partner of the trader now: a
        // synergy alliance, and for an NPC also its home planet's well
        // detected by the trader. A new partner joins the end of the list;
        // a partner that no longer is one leaves it (the order of the rest
        // kept).
        void refresh_trade_partner(simulation& simulation, const player& trader, player& other);
        const std::vector<player*>& get_trade_partner_players() const { return _trade_partner_players; }

        // Kept by the trade ports: a port joins when it becomes a potential
        // destination under this owner and leaves when it stops being one,
        // changes owner or goes.
        void add_potential_destination_trade_port(unit& port);
        void remove_potential_destination_trade_port(unit& port);
        bool has_potential_destination_trade_port(const unit& port) const;
        const std::vector<unit*>& get_this_player_potential_destination_trade_ports() const
        {
            return _this_player_potential_destination_trade_ports;
        }

        // Where a trade ship of the trader goes: a draw picks the trader
        // itself (the last index) or one of its partners, a second draw one
        // of that player's potential destination ports, answered when it is
        // operational and outside the well to avoid. No second draw when
        // that player has no such port.
        unit* pick_trade_destination_port(simulation& simulation, const player& trader,
                                          const unit* gravity_well_to_avoid) const;

        // "trade_partner_players" (player ids) and
        // "this_player_potential_destination_trade_ports" (unit ids), each
        // left out when empty.
        friend void serialize(serializer& s, player_trade& trade);
        // The position-weighted ids of both lists.
        friend u32 make_checksum(const player_trade& trade);

      private:
        u64 _capacity_update_count = 0;
        std::vector<player*> _trade_partner_players;
        std::vector<unit*> _this_player_potential_destination_trade_ports;
    };

    void serialize(serializer& s, player_trade& trade);
    u32 make_checksum(const player_trade& trade);
} // namespace velk
