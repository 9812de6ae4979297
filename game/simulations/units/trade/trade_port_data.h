#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <array>
#include <vector>

namespace velk
{
    class checksum_trace;
    class player;
    class serializer;
    class simulation;
    class unit;

    // How far the next ship of a port is built, 0 to 1; saved as an object
    // with "progress_percentage".
    struct trade_construction_progress
    {
        f32 progress_percentage = 0.f;
    };

    void serialize(serializer& s, trade_construction_progress& progress);

    // The escorts of one escort type of a port and the progress of the next.
    struct trade_port_trade_ship_escort_data
    {
        std::vector<unit*> escort_ships;
        trade_construction_progress escort_ship_construction_progress;
    };

    // "escort_ships" (ids), "escort_ship_construction_progress".
    void serialize(serializer& s, trade_port_trade_ship_escort_data& data);
    // The sum over the escorts of (id, or 1 for 0) x position + F(progress).
    u32 make_checksum(const trade_port_trade_ship_escort_data& data);

    // The component of a trade port: its trade ships and escorts, and the
    // progress of the next ship. The trade capacity comes with the player
    // trade (the unit modifiers that give it are not applied yet), so a port
    // is a destination only as a real structure.
    class trade_port_data
    {
      public:
        // Every ship must have been let go.
        ~trade_port_data();

        // A real structure, or a port that imports or exports something.
        bool is_potential_destination() const;

        // One trade port step: builds toward the next ship while the port
        // has room and a destination exists, stages it when done (at once
        // with instant build) and answers the ship count after this step.
        u64 update_trade_ship_construction(simulation& simulation, f32 elapsed_seconds);
        // The escorts the owner's player definition asks per trade ship;
        // its escort entries come with the player trade, so none yet.
        void update_escort_construction(simulation& simulation, f32 elapsed_seconds, u64 trade_ship_count);
        // Stages a trade ship of the definition at the port's offset.
        void spawn_trade_ship(simulation& simulation);

        // At the commit of a created trade ship or escort: an escort joins
        // the record of its type, any other ship the trade ships; the ship
        // names the port.
        void add_trade_ship(unit& trade_ship);
        // False when the ship belongs to no port; else it leaves the port's
        // lists (the order of the rest kept) and names no port.
        static bool remove_trade_ship(unit& trade_ship);
        // Every trade ship and escort names no port any more.
        void release_trade_ships();

        const std::vector<unit*>& get_trade_ships() const { return _trade_ships; }
        const std::array<trade_port_trade_ship_escort_data, 2>& get_escort_datas() const { return _escort_datas; }
        f32 get_trade_ship_construction_progress() const { return _progress.progress_percentage; }
        // The teardown check: no trade ship left; a failure is reported.
        bool check_teardown() const;

        this_unit_ptr this_unit;

        // "trade_ships", "trade_ship_construction_progress", "escort_datas"
        // (exactly two).
        friend void serialize(serializer& s, trade_port_data& data);
        // The ordered id sum of the trade ships + F(progress) + the escort
        // records' checksums; with a trace, writes "unit.trade_port_data:{}".
        friend u32 make_checksum(const trade_port_data& data, checksum_trace* trace);

      private:
        std::vector<unit*> _trade_ships;
        trade_construction_progress _progress;
        std::array<trade_port_trade_ship_escort_data, 2> _escort_datas;
    };

    void serialize(serializer& s, trade_port_data& data);
    u32 make_checksum(const trade_port_data& data, checksum_trace* trace);

    // Where a trade ship of the player goes: a draw picks the player itself
    // or one of its trade partners (the players it holds a synergy alliance
    // with, by index), a second draw one of that player's ports that may
    // receive ships (in the registry's order); the port is answered when it
    // works and lies outside the well to avoid. No second draw when that
    // player has no such port. The player trade's own ordered lists (and
    // NPC partners, which also need the NPC's home planet detected) come
    // with the player trade.
    unit* pick_trade_destination_port(simulation& simulation, const player& trader, const unit* gravity_well_to_avoid);
} // namespace velk
