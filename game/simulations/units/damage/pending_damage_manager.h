#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <vector>

namespace velk
{
    class serializer;
    class simulation;

    // The stretch of simulated seconds whose pending damage is due.
    struct pending_damage_window
    {
        f64 start_time = 0.0;
        f64 end_time = 0.0;

        friend bool operator==(const pending_damage_window&, const pending_damage_window&) = default;
    };

    // A damage that lands later (a projectile in flight).
    struct pending_damage
    {
    };

    // The damage on its way to units. So far the lists the teardown checks
    // and the manager's own tick interval; adding and applying damage come
    // with the unit orders.
    class pending_damage_manager
    {
      public:
        // Every pending damage must have landed or been dropped.
        ~pending_damage_manager();

        // The manager runs every this many ticks.
        u32 get_tick_interval() const { return _tick_interval; }

        // Applies the damage due in the window; none passes nothing.
        void update(simulation&, const std::optional<pending_damage_window>&) {}

        const std::vector<pending_damage>& get_pending_damages() const { return _pending_damages; }

        // "pending_damages". A pending damage keeps nothing yet, so nothing
        // can be waiting between ticks: data that holds some is a reader
        // error.
        friend void serialize_pending_damages(serializer& s, pending_damage_manager& manager);
        // The ordered sum of the records' checksums (0 each, so far: each
        // counts its place).
        u32 make_checksum() const;

      private:
        u32 _tick_interval = 10;
        std::vector<pending_damage> _pending_damages;
        std::vector<pending_damage> _added_during_update_pending_damages;
    };

    void serialize_pending_damages(serializer& s, pending_damage_manager& manager);
} // namespace velk
