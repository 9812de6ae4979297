#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/entities/entity_registry.h"
#include "game/simulations/entities/entity_update_buckets.h"
#include "game/simulations/formations/simulation_formations.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/links/unit_link_change_manager.h"
#include "game/simulations/units/orders/simulation_unit_orders.h"
#include "game/simulations/units/phase_lanes/phase_lane_type.h"
#include "game/simulations/units/unit.h"

#include <array>
#include <string>
#include <vector>

namespace velk
{
    class checksum_trace;
    class player;
    struct destination;
    class entity_pools;
    class serializer;
    class simulation;

    // A unit created and waiting for its commit, with a copy of the params it
    // was created from.
    struct staged_create_unit
    {
        unit* created_unit = nullptr;
        create_unit_params params;
    };

    // A debris unit waiting in its queue for its release tick.
    struct unit_release_queue_entry
    {
        simulation_tick tick;
        unit* queued_unit = nullptr;
    };

    // Ordered insertion into the dead-unit queues: after every unit whose
    // time (seconds, see unit_health) is smaller, or equal with an id not
    // greater, and before the rest. The unit must be dead.
    void insert_unit_into_dead_units(std::vector<unit*>& dead_units, unit& dead);
    void insert_unit_into_dead_units_to_spawn_debris(std::vector<unit*>& dead_units, unit& dead);

    // The simulation's registry of every unit. A unit created during a tick
    // exists at once (it has an id, its components and its simulation) but
    // joins the per-kind lists, its owner, its gravity well and the event
    // stream only when the staged creations are committed at the end of the
    // tick; releases are staged and committed the same way. Every per-kind
    // list keeps commit order, which the tick's phases rely on.
    class simulation_units
    {
      public:
        // With the preallocate flag the order pool holds 10,000 orders.
        simulation_units(simulation& owner, entity_pools& pools, bool preallocate);
        // Nothing may be left (the simulation's teardown releases every unit).
        ~simulation_units();

        simulation_units(const simulation_units&) = delete;
        simulation_units& operator=(const simulation_units&) = delete;

        // Creates a unit from the params and stages its commit: it gets its
        // id (the override's when given, which may only move forward), its
        // components and its simulation. None without a definition or when
        // the pool fails. On the tick thread once the simulation has one.
        unit* stage_create_unit(const create_unit_params& params);

        // Commits every staged creation in staging order, and the creations
        // staged while it runs as further batches.
        void commit_create_units();

        bool has_any_create_unit_staged() const { return !_staged_create_units.empty(); }
        bool has_any_release_unit_staged() const { return !_staged_release_units.empty(); }

        // Stages the unit's release for the end of the tick: from now on it
        // counts as released, and staging it again does nothing. On the tick
        // thread while a tick runs.
        void stage_release_unit(unit& released);
        // Releases every staged unit in batches: each batch by release rank
        // (ordinary units, planets, fleets, lanes, wells, rally points; equal
        // ranks in staging order); releases staged meanwhile form the next
        // batch. A released unit leaves its lists, links and owner, the
        // listener hears of it and the unit is destroyed.
        void commit_release_units();

        // Clears every reference other units, players, fleets and bookmarks
        // keep to a unit that stops existing in space (released, or a
        // strikecraft docked into its carrier). The well is the one the unit
        // was in, handed on to the listener.
        void handle_unit_existence_lost(unit& lost, unit_existence_lost_reason reason, unit* gravity_well);
        // Every player's bookmark of the unit moves to another unit of the
        // same owner in its well, or goes.
        void remove_bookmarks_of_unit(unit& removed);

        // A rally point of the player at the destination, committed at
        // once, leading a new formation; none when the default rally point
        // definition makes no rally point (alerted, the unit released).
        unit* create_rally_point_formation(player* owner, const destination& target);
        // The user stops using the rally point (none: nothing); the rally
        // point's last user going stages its release.
        void remove_rally_point_user(unit* rally_point, unit& user);

        // The unit of the id, staged or committed; none for an id without a
        // value, an unknown id or a released unit.
        unit* find_unit(entity_id id) const { return _registry.find_entity(id); }

        // Enters the unit into every list and bucket set whose condition
        // holds, lists before buckets (the loot, special operation and
        // always-detected lists after the buckets), and debris into its
        // release queue.
        void add_unit_to_lists(unit& added);
        // The reverse, for a released unit.
        void remove_unit_from_lists(unit& removed);

        // A unit outside every gravity well and lane, in hyperspace.
        void add_unattached_unit(unit* unattached);
        // Takes the unit out of the hyperspace list when it is there.
        void remove_unattached_unit(unit* attached);

        // The physics update's step over the planets whose structure plates
        // spin: a planet whose spin stopped leaves the list.
        void update_planets_with_changing_structure_plate_spin(f32 step_seconds);
        // Lists the planet among those whose plate turns, once.
        void add_planet_with_changing_structure_plate_spin(unit& planet);
        const std::vector<unit*>& get_planets_with_changing_structure_plate_spin() const
        {
            return _planets_with_changing_structure_plate_spin;
        }

        // The units' share of the end of a tick, before the commits.
        void spawn_debris_of_due_dead_units();
        void release_due_debris_units();
        void release_due_dead_units();

        // 1 spreads the units of every bucket set by id, 0 puts them all in
        // each set's first bucket.
        void set_bucket_multiplier(u64 multiplier);

        // Releases every unit and formation (the simulation's teardown). A
        // creation still staged is alerted and committed first, so that it
        // is released like the others.
        void teardown();

        // Records a unit that has just died: queued for its release (and its
        // debris) by (time, id), and every list that holds living units lets
        // go of it; it stays in its well and the registry until released.
        void add_dead_unit(unit& dead, const unit_death_context& context);

        // After a read, once the entity pointers are set: checks what the
        // release and the tick rely on (each unit's physics data is its own
        // live record, links name units of the right kind, fleets, lanes and
        // wells name each other back). The first problem is the answer's
        // text; empty when the state is sound. Changes nothing else but the
        // cached physics data pointers.
        [[nodiscard]] std::string validate_loaded_units();
        // After a read that validated: every unit is wired to the simulation
        // and its components, and every per-kind list, bucket set and dead
        // unit queue is rebuilt in registry order.
        void on_loaded();
        // After a refused read: destroys the units and formations read so
        // far without telling anyone.
        void discard_loaded();

        // The registry's share of the simulation checksum (see
        // simulation_units_persistence.cpp).
        u32 make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const;

        // The registry's record in the simulation state: "registry" (the next
        // entity id and the units), "spawned_units_in_hyperspace",
        // "dead_units_to_spawn_debris", "unit_link_change_manager",
        // "unit_orders", "formations", "unit_item_consumable_stack_count_zero_unhandled".
        // Only between ticks, with nothing staged.
        friend void serialize_simulation_units(serializer& s, simulation_units& units);

        // The registry's units in creation order.
        const std::vector<unit*>& get_all_units() const { return _registry.get_entities(); }
        entity_registry<unit>& get_registry() { return _registry; }
        const entity_registry<unit>& get_registry() const { return _registry; }
        const std::vector<staged_create_unit>& get_staged_create_units() const { return _staged_create_units; }

        simulation_unit_orders& get_orders() { return _orders; }
        unit_link_change_manager& get_unit_link_change_manager() { return _unit_link_change_manager; }
        simulation_formations& get_formations() { return _formations; }
        const simulation_formations& get_formations() const { return _formations; }

        bool is_unit_item_consumable_stack_count_zero_unhandled() const
        {
            return _unit_item_consumable_stack_count_zero_unhandled;
        }
        void set_unit_item_consumable_stack_count_zero_unhandled(bool value)
        {
            _unit_item_consumable_stack_count_zero_unhandled = value;
        }

        // The per-kind lists, in commit order.
        std::vector<unit*> _gravity_wells;
        std::vector<unit*> _all_phase_lanes;
        std::array<std::vector<unit*>, static_cast<std::size_t>(phase_lane_type::count)> _phase_lanes_by_type;
        std::vector<unit*> _fleets;
        std::vector<unit*> _rally_points;
        std::vector<unit*> _planets;
        std::vector<unit*> _planets_with_changing_structure_plate_spin;
        std::vector<unit*> _asteroids;
        std::vector<unit*> _unit_factories;
        std::vector<unit*> _exotic_factories;
        std::vector<unit*> _torpedos;
        std::vector<unit*> _carriers;
        std::vector<unit*> _strikecrafts;
        std::vector<unit*> _trade_ports;
        std::vector<unit*> _trade_ships;
        std::vector<unit*> _units_without_physics_and_not_attached;
        std::vector<unit*> _unbuilt_self_building_units;
        std::vector<unit*> _buff_agents;
        std::vector<unit*> _loot_units;
        std::vector<unit*> _special_operation_units;
        std::vector<unit*> _always_detected_units;
        std::vector<unit*> _spawned_units_in_hyperspace;

        // The dead-unit queues: debris by (release tick, id), dead units by
        // (release time, id) and (debris time, id).
        std::vector<unit_release_queue_entry> _debris_units_to_release;
        std::vector<unit*> _dead_units_to_release;
        std::vector<unit*> _dead_units_to_spawn_debris;

        // The eleven bucket sets.
        entity_update_buckets<unit> _unit_ai_update_buckets;
        entity_update_buckets<unit> _unit_move_update_buckets;
        entity_update_buckets<unit> _unit_factory_update_buckets;
        entity_update_buckets<unit> _unit_health_update_buckets;
        entity_update_buckets<unit> _unit_weapons_update_buckets;
        entity_update_buckets<unit> _unit_antimatter_update_buckets;
        entity_update_buckets<unit> _unit_phase_resonance_update_buckets;
        entity_update_buckets<unit> _unit_items_update_buckets;
        entity_update_buckets<unit> _spatial_and_collision_update_buckets;
        entity_update_buckets<unit> _phase_lanes_update_buckets;
        entity_update_buckets<unit> _planets_update_buckets;

      private:
        void commit_create_unit(unit& created, const create_unit_params& params);
        // One unit of a committed batch.
        void release_unit(unit& released);
        // Takes the unit out of its lists (when it was committed) and lets go
        // of every link; the listener hears of it when raise_events is set.
        void detach_unit(unit& released, bool is_in_lists, bool raise_events);
        void destroy_unit(unit& released);
        // Every bucket set with whether the unit belongs in it, in table order.
        template <typename Visit> void visit_bucket_sets(const unit& each, Visit&& visit);

        simulation& _simulation;
        entity_registry<unit> _registry;
        std::vector<staged_create_unit> _staged_create_units;
        std::vector<unit*> _staged_release_units;
        // Scratch lists of existence loss, empty outside it.
        std::vector<unit*> _transient_linked_units;
        std::vector<player*> _transient_linked_players;
        simulation_unit_orders _orders;
        unit_link_change_manager _unit_link_change_manager;
        simulation_formations _formations;
        bool _unit_item_consumable_stack_count_zero_unhandled = false;
    };

    void serialize_simulation_units(serializer& s, simulation_units& units);
} // namespace velk
