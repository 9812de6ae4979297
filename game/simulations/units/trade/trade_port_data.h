#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/trade_points.h"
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

    // The component of a trade port: its trade capacity, its trade ships and
    // escorts, and the progress of the next ship and escorts.
    class trade_port_data
    {
      public:
        // Every ship must have been let go.
        ~trade_port_data();

        // A real structure, or a port that imports or exports something.
        bool is_potential_destination() const;

        // The unit's trade modifiers applied to 0 and taken as integers; the
        // items that grant capacity come with the unit items.
        trade_points compute_trade_capacity() const;
        // Whenever the unit's modifiers change: the capacity is recomputed;
        // the owner's capacity follows a change of it.
        void update_trade_capacity(simulation& simulation);
        const trade_points& get_trade_capacity() const { return _trade_capacity; }
        // The owner's list of ports that receive trade ships: a committed
        // port joins it while it is a potential destination, and leaves it
        // when it stops being one, changes owner or goes.
        void list_as_destination();
        void unlist_as_destination(player* owner);

        // One trade port step: builds toward the next ship while the port
        // has room and a destination exists, stages it when done (at once
        // with instant build) and answers the ship count after this step.
        u64 update_trade_ship_construction(simulation& simulation, f32 elapsed_seconds);
        // The escorts the owner's player definition asks per trade ship, of
        // each escort type in turn: built at the last idle factory of the
        // owner in the port's well that supports the escort's build kind,
        // while the owner meets the entry's research and has fewer escorts
        // than ships times count_per_trade_ship.
        void update_escort_construction(simulation& simulation, f32 elapsed_seconds, u64 trade_ship_count);
        // Stages a trade ship of the definition at the port's offset.
        void spawn_trade_ship(simulation& simulation);
        // Stages an escort of the type in front of the factory.
        void spawn_escort(simulation& simulation, const unit& factory, u64 escort_type_index);

        // At the commit of a created trade ship or escort: an escort joins
        // the record of its type, any other ship the trade ships; the ship
        // names the port.
        void add_trade_ship(unit& trade_ship);
        // False when the ship belongs to no port; else it leaves the port's
        // lists (the order of the rest kept) and names no port.
        static bool remove_trade_ship(unit& trade_ship);
        // Every trade ship and escort names no port any more.
        void release_trade_ships();
        // After a refused read: the lists are dropped without touching the
        // ships, which are discarded with the port.
        void forget_loaded_ships();

        const std::vector<unit*>& get_trade_ships() const { return _trade_ships; }
        const std::array<trade_port_trade_ship_escort_data, 2>& get_escort_datas() const { return _escort_datas; }
        f32 get_trade_ship_construction_progress() const { return _progress.progress_percentage; }
        // The teardown check: no trade ship left; a failure is reported.
        bool check_teardown() const;

        this_unit_ptr this_unit;

        // "trade_capacity", "trade_ships", "trade_ship_construction_progress",
        // "escort_datas" (exactly two).
        friend void serialize(serializer& s, trade_port_data& data);
        // The capacity's checksum + the ordered id sum of the trade ships +
        // F(progress) + the escort records' checksums; with a trace, writes "unit.trade_port_data:{}".
        friend u32 make_checksum(const trade_port_data& data, checksum_trace* trace);

      private:
        trade_points _trade_capacity;
        std::vector<unit*> _trade_ships;
        trade_construction_progress _progress;
        std::array<trade_port_trade_ship_escort_data, 2> _escort_datas;
    };

    void serialize(serializer& s, trade_port_data& data);
    u32 make_checksum(const trade_port_data& data, checksum_trace* trace);
} // namespace velk
