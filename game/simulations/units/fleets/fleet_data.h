#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <vector>

namespace velk
{
    class serializer;
    class simulation;
    class unit_definition;

    // The component of a fleet: its leader, its members and whether it waits
    // for its leader. The rest comes with the unit components.
    class fleet_data
    {
      public:
        unit* get_leader() const { return _leader; }
        void set_leader(unit* leader) { _leader = leader; }

        bool is_waiting() const { return _is_waiting; }
        void set_is_waiting(bool is_waiting) { _is_waiting = is_waiting; }

        const std::vector<unit*>& get_units() const { return _units; }

        // Whether the fleet's moves avoid threats on their way. The owner
        // player's forcing of it comes with the players.
        bool get_do_threat_avoidance_pathing() const { return _do_threat_avoidance_pathing; }
        void set_do_threat_avoidance_pathing(bool value) { _do_threat_avoidance_pathing = value; }
        // The unit joins the fleet, which becomes its owner fleet.
        void add_unit(unit& member);
        void remove_unit(unit& member);

        // The deliverables the fleet awaits and the factories it may build
        // at. The references, pip groups and computer-player counts come
        // with the fleets; until then each call is recorded
        // (stand_in_calls.h): "fleet_add_deliverable {fleet} {factory}
        // {deliverable} {definition}", "fleet_remove_deliverable ...",
        // "fleet_add_factory {fleet} {factory}", "fleet_remove_factory ...".
        void add_deliverable_reference(const unit& factory, u32 deliverable_id, const unit_definition& definition);
        void remove_deliverable_reference(const unit& factory, u32 deliverable_id, const unit_definition& definition);
        void add_factory_reference(const unit& factory);
        void remove_factory_reference(const unit& factory);

        // The fleet's per-run update after physics.
        void update() {}

        // The teardown checks: no leader, then no member; a failure is
        // reported.
        bool check_teardown() const;

        this_unit_ptr this_unit;

        // "leader", "is_waiting", "units".
        friend void serialize(serializer& s, fleet_data& data);
        // The leader's id + b(waiting) + the ordered id sum of the units.
        friend u32 make_checksum(const fleet_data& data);

      private:
        unit* _leader = nullptr;
        bool _is_waiting = false;
        bool _do_threat_avoidance_pathing = false;
        std::vector<unit*> _units;
    };

    void serialize(serializer& s, fleet_data& data);
    u32 make_checksum(const fleet_data& data);
} // namespace velk
