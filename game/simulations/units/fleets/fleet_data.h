#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/gravity_wells/pip_group.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class simulation_players;
    class unit_definition;

    // A unit a factory builds for the fleet.
    struct fleet_deliverable_ref
    {
        unit* factory = nullptr;
        u32 deliverable_id = 0;
    };

    // The units on order for the fleet of one unit definition.
    struct fleet_deliverable_refs
    {
        const unit_definition* definition = nullptr;
        std::vector<fleet_deliverable_ref> refs;
    };

    // A functional unit factory of the fleet's owner. The jump count to the
    // fleet is worked out by the fleets' factory choice, which comes later;
    // until then it stays absent and stale.
    struct fleet_factory_ref
    {
        unit* factory = nullptr;
        std::optional<u64> jump_count;
        bool is_jump_count_stale = true;
    };

    // The component of a fleet: its leader, its members with their counts
    // and supply, the units on order for it, its owner's factories, whether
    // it waits for its leader and its three pip groups. Factory choice,
    // leader choice and following, the computer player's records and the
    // join order come with the fleets.
    class fleet_data
    {
      public:
        // The fleet's pip groups: members in the leader's gravity well,
        // members elsewhere, units on order.
        static constexpr std::size_t pip_group_count = 3;

        unit* get_leader() const { return _leader; }
        void set_leader(unit* leader) { _leader = leader; }

        bool is_waiting() const { return _is_waiting; }
        void set_is_waiting(bool is_waiting) { _is_waiting = is_waiting; }

        const std::vector<unit*>& get_units() const { return _units; }
        // Members by unit definition index.
        const std::map<u32, u64>& get_unit_counts() const { return _unit_counts; }
        u64 get_loot_collector_count() const { return _loot_collector_count; }
        i32 get_total_unit_supply() const { return _total_unit_supply; }
        const std::map<u32, fleet_deliverable_refs>& get_deliverable_refs() const { return _deliverable_refs; }
        const std::vector<fleet_factory_ref>& get_factory_refs() const { return _factory_refs; }
        const pip_group& get_pip_group(std::size_t index) const { return _pip_groups.at(index); }

        // Whether the fleet's moves avoid threats on their way. The owner
        // player's forcing of it comes with the players.
        bool get_do_threat_avoidance_pathing() const { return _do_threat_avoidance_pathing; }
        void set_do_threat_avoidance_pathing(bool value) { _do_threat_avoidance_pathing = value; }
        // The unit joins the fleet, which becomes its owner fleet: it is
        // counted (definition, loot collector, supply) and, with a pip type,
        // enters the pip group of its place.
        void add_unit(unit& member);
        // The unit leaves the members, their counts and the pip groups.
        void remove_unit(unit& member);

        // The deliverables the fleet awaits and the factories it may build
        // at; each call is also recorded (stand_in_calls.h) for the fleets'
        // factory choice still to come: "fleet_add_deliverable {fleet}
        // {factory} {deliverable} {definition}", "fleet_remove_deliverable
        // ...", "fleet_add_factory {fleet} {factory}", "fleet_remove_factory
        // ...". Removing what is not there changes nothing.
        void add_deliverable_reference(const unit& factory, u32 deliverable_id, const unit_definition& definition);
        void remove_deliverable_reference(const unit& factory, u32 deliverable_id, const unit_definition& definition);
        void add_factory_reference(const unit& factory);
        void remove_factory_reference(const unit& factory);
        // Every unit still on order for the fleet is stopped at its factory
        // (the stop gives back what it holds); one a factory will not stop
        // is built without the fleet.
        void clear_deliverable_refs(simulation& simulation);
        void clear_factory_refs() { _factory_refs.clear(); }
        // The factory goes: its reference is dropped unrecorded.
        void forget_factory_reference(const unit& factory);

        // Room in the pip groups for every player index.
        void setup_pip_groups(const simulation_players& players);
        // The client's refresh for the viewer: both location groups are
        // filled again from the members and recounted, then the group of
        // units on order gets one entry per definition.
        void rebuild_pip_groups(const player* viewer);

        // After a load: the counts, supply and pip groups again from the
        // members, the factory references from the saved factories (a unit
        // that is no unit factory, or a structure, is dropped), and the units
        // on order from the factories' queues (in the registry's order,
        // unrecorded).
        void rebuild_member_counts();
        void restore_factory_references();
        void restore_deliverable_reference(unit& factory, u32 deliverable_id, const unit_definition& definition);

        // The fleet's per-run update after physics.
        void update() {}

        // The teardown checks, in order: no leader, no member, no supply, no
        // count, no loot collector, no unit on order, no factory; then every
        // pip group empty. A failure is reported.
        bool check_teardown() const;

        this_unit_ptr this_unit;

        // "leader", "is_waiting", "do_threat_avoidance_pathing", "units",
        // "factory_refs" (the factories' ids); the counts and the units on
        // order are made again after a load.
        friend void serialize(serializer& s, fleet_data& data);
        // The leader's id + b(waiting) + the ordered id sum of the units.
        friend u32 make_checksum(const fleet_data& data);

      private:
        void add_unit_to_pip_group(unit& member);
        void remove_unit_from_pip_groups(const unit& member);
        void rebuild_deliverable_pip_group();

        unit* _leader = nullptr;
        bool _is_waiting = false;
        bool _do_threat_avoidance_pathing = false;
        std::vector<unit*> _units;
        std::map<u32, u64> _unit_counts;
        u64 _loot_collector_count = 0;
        i32 _total_unit_supply = 0;
        std::map<u32, fleet_deliverable_refs> _deliverable_refs;
        std::vector<fleet_factory_ref> _factory_refs;
        // The factories a load read, until their references are restored.
        std::vector<unit*> _loaded_factories;
        std::array<pip_group, pip_group_count> _pip_groups;
    };

    void serialize(serializer& s, fleet_data& data);
    u32 make_checksum(const fleet_data& data);
} // namespace velk
