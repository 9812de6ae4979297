#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <optional>
#include <vector>

namespace velk
{
    class serializer;
    class simulation;
    struct destination;
    class unit_definition;

    // One entry of a factory's build queue: what it builds, for whom, and
    // where the built unit goes. Its id is unique within the factory.
    struct unit_factory_deliverable
    {
        named_integral<u32> id;
        entity_definition_index unit_definition_index;
        player_index player;
        // The fleet the unit is built for; none for the factory's own queue.
        entity_id fleet_id;
        bool will_use_market = false;
        f32 build_progress = 0.f;
        std::optional<destination_snapshot> destination;

        friend bool operator==(const unit_factory_deliverable&, const unit_factory_deliverable&) = default;
    };

    void serialize(serializer& s, unit_factory_deliverable& deliverable);

    // The component of a unit that builds units (a factory, a planet). So far
    // what the units registry and the tick call; the build queue, rally
    // points and deliveries come with the unit factories.
    class unit_factory
    {
      public:
        explicit unit_factory(bool is_functional) : _is_functional(is_functional) {}

        bool is_functional() const { return _is_functional; }
        void set_is_functional(bool is_functional) { _is_functional = is_functional; }

        // The most entries a build queue holds.
        static constexpr u64 max_deliverable_count = 100;

        // Queues one unit of the definition for the player (and the fleet):
        // ok, or why not. Prices, supply and build kinds come with the unit
        // factories; so far a factory refuses only while it is not
        // functional or its queue is full.
        simulation_query_status build_unit(const unit_definition& definition, player_index player, entity_id fleet_id,
                                           bool will_use_market);
        // The progress of the build of the definition that a stop would
        // take for the player and fleet (the latest queued), or none.
        std::optional<f32> find_stop_build_unit_progress(const unit_definition& definition, player_index player,
                                                         entity_id fleet_id) const;
        // Takes that build out of the queue; false when there is none.
        bool try_stop_build_unit(const unit_definition& definition, player_index player, entity_id fleet_id);
        // Moves up to count consecutive entries of the first one's definition,
        // starting at the entry of first_id, to before the entry of
        // before_id, or to the end when there is no such entry.
        void move_deliverables(named_integral<u32> first_id, u64 count, named_integral<u32> before_id);

        unit_factory_deliverable* find_deliverable(named_integral<u32> id);
        std::vector<unit_factory_deliverable>& get_deliverables() { return _deliverables; }
        const std::vector<unit_factory_deliverable>& get_deliverables() const { return _deliverables; }

        // The factory's rally point unit; none until one is set.
        unit* get_rally_point() const { return _rally_point; }
        // Uses the rally point (none: no rally point) in place of the one
        // used so far, which loses this user.
        void set_own_rally_point(simulation& simulation, unit* rally_point);
        // Forgets the rally point without telling it (the release tells it).
        void clear_rally_point() { _rally_point = nullptr; }

        // Advances the front deliverable and delivers finished units.
        void update(simulation&, f32) {}
        // Takes a unit the factory built and sends it on.
        void handle_built_unit(simulation&, unit&, const destination*, unit*) {}
        // Gives the factory its own rally point when its definition calls for one.
        void set_default_rally_point(simulation&) {}

        this_unit_ptr this_unit;

        // "is_functional", "rally_point".
        friend void serialize(serializer& s, unit_factory& factory);
        // b(functional) + the rally point's id.
        friend u32 make_checksum(const unit_factory& factory);

      private:
        bool _is_functional;
        std::vector<unit_factory_deliverable> _deliverables;
        u32 _next_deliverable_id = 0;
        unit* _rally_point = nullptr;
    };

    void serialize(serializer& s, unit_factory& factory);
    u32 make_checksum(const unit_factory& factory);
} // namespace velk
