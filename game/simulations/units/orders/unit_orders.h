#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/core/gravity_well_position.h"
#include "game/simulations/units/orders/unit_order.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <vector>

namespace velk
{
    class serializer;
    class simulation;
    class unit;

    // The order queue of a unit. So far where the unit recovers to and the
    // per-run calls of the tick; the orders come with the unit orders.
    class unit_orders
    {
      public:
        // Carries out the current order; changes are staged for the commit.
        // The step must be positive.
        void update(simulation& simulation, f32 time_elapsed);
        // Refreshes what parallel code may read of the current order.
        void update_cached_thread_safe_info() {}
        // Whether the leader's orders keep its fleet waiting.
        bool is_holding_fleet(const unit&) const { return false; }
        // Removes the queued orders, the last first. Without force an order
        // a factory gave its new unit to leave the factory stays (buff-issued
        // orders, which stay too, come with the buffs).
        void clear_orders(simulation& simulation, bool force);
        // Every queued order, the last first, lets go of a unit that stops
        // existing: a destination naming it is emptied and it leaves the
        // targets. The docked flag tells a strikecraft docking from a
        // release.
        void handle_unit_existence_lost(simulation& simulation, const unit& lost, bool docked);

        // Queues the order: at the back, or at the front before the current
        // order, which stays queued behind it.
        void add_order(unit_order order, add_unit_order_location location);
        // Empties the queue.
        void clear_orders();
        // Takes every order of the source out of the queue, the others
        // keeping their order.
        void remove_orders_of_source(unit_order_source_type source_type);
        // Whether an order of the source is queued.
        bool has_order_of_source(unit_order_source_type source_type) const;
        // The queued orders, the current one first.
        const std::vector<unit_order>& get_orders() const { return _orders; }
        // The order the unit carries out now, none with an empty queue.
        const unit_order* get_current_order() const { return _orders.empty() ? nullptr : &_orders.front(); }

        gravity_well_position recovery_position;

        this_unit_ptr this_unit;

        friend void serialize(serializer& s, unit_orders& orders);
        friend u32 make_checksum(const unit_orders& orders);

      private:
        std::vector<unit_order> _orders;
    };

    // The fields of the "orders" object: "recovery_position" and "orders".
    void serialize(serializer& s, unit_orders& orders);
    // The recovery position: its well's id + its offset's space + F(its
    // offset's vector) + the list checksum of the queued orders. The cached
    // thread-safe values come with the unit orders.
    u32 make_checksum(const unit_orders& orders);
} // namespace velk
