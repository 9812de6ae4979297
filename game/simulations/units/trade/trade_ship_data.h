#pragma once

#include "engine/utility/named_integral.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <optional>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;

    // Where a trade ship is on its round trip; saved as its number.
    enum class trade_ship_status : u32
    {
        idle = 0,
        travelling_to_destination = 1,
        returning_to_owner_port = 2,
        count = 3,
    };

    // A trade port keeps this many kinds of escort, each in its own record.
    inline constexpr u32 max_trade_ship_escort_type_count = 2;

    // The component of a trade ship or escort: the escort type it was made
    // as and where it is on its trip. Its route comes with the trade ports.
    class trade_ship_data
    {
      public:
        explicit trade_ship_data(named_integral<u32> escort_type_index = {}) : _escort_type_index(escort_type_index) {}

        named_integral<u32> get_escort_type_index() const { return _escort_type_index; }
        bool is_escort() const { return _escort_type_index.has_value(); }

        // The trade-ship step: a ship whose port is gone dies; an escort
        // without orders follows the nearest trade ship of its port; a trade
        // ship goes to a destination port, turns home when the trip ends or
        // the destination's owner is not its owner's synergy ally, and sets
        // out again once home.
        void update(simulation& simulation);

        // The port the ship belongs to, or none.
        unit* get_owner_trade_port() const { return _owner_trade_port; }

        // What the ship's death pays: the owner's trade ship death assets
        // when its player definition sets them; none otherwise.
        std::optional<asset_values> get_death_assets() const;
        // Whether the killer is paid for this death: never for an escort, no
        // killer, a ship without owner, its own owner or a killer in
        // cease-fire with the owner.
        bool gives_death_assets_to(const player* killer) const;
        // The damage code's report that the ship took damage: its owner's
        // record of its gravity well notes that a trade ship there was hit.
        void on_damaged();

        trade_ship_status status = trade_ship_status::idle;

        this_unit_ptr this_unit;

        // "owner_trade_port" (an id), "escort_type_index" (left out when it has none; above the port's
        // escort records a reader error), "status" (left out when idle; 3 or
        // more a reader error).
        friend void serialize(serializer& s, trade_ship_data& data);
        // With an escort type: F(the index as a 64-bit value) + 1; plus the
        // status.
        friend u32 make_checksum(const trade_ship_data& data);

      private:
        friend class trade_port_data;

        void start_trip(simulation& simulation);

        unit* _owner_trade_port = nullptr;
        named_integral<u32> _escort_type_index;
    };

    void serialize(serializer& s, trade_ship_data& data);
    u32 make_checksum(const trade_ship_data& data);
} // namespace velk
