#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <vector>

namespace velk
{
    class checksum_trace;
    class serializer;
    class simulation;

    // What one trade-ship step of a trade port worked out, handed to the spawn.
    struct trade_ship_progress_context
    {
    };

    // The component of a trade port. Its trade counts and ship progress
    // come with the trade ports.
    class trade_port_data
    {
      public:
        // The port is not disabled and trades something; not yet, so never.
        bool has_trade() const { return false; }
        trade_ship_progress_context advance_trade_ship_progress(simulation&, f32) { return {}; }
        void try_spawn_trade_ship(simulation&, f32, const trade_ship_progress_context&) {}

        void add_trade_ship(unit& trade_ship) { _trade_ships.push_back(&trade_ship); }
        const std::vector<unit*>& get_trade_ships() const { return _trade_ships; }
        // Lets go of every trade ship.
        void release_trade_ships() { _trade_ships.clear(); }
        // False when the ship was not the port's.
        bool remove_trade_ship(unit& trade_ship);
        // The teardown check: no trade ship left; a failure is reported.
        bool check_teardown() const;

        this_unit_ptr this_unit;

        // "trade_ships".
        friend void serialize(serializer& s, trade_port_data& data);
        // The ordered id sum of the trade ships; with a trace, writes
        // "unit.trade_port_data:{}".
        friend u32 make_checksum(const trade_port_data& data, checksum_trace* trace);

      private:
        std::vector<unit*> _trade_ships;
    };

    void serialize(serializer& s, trade_port_data& data);
    u32 make_checksum(const trade_port_data& data, checksum_trace* trace);
} // namespace velk
