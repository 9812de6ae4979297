#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/entities/entity_registry.h"
#include "game/simulations/entities/entity_update_buckets.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/formations/formation_type.h"

#include <mutex>
#include <optional>
#include <vector>

namespace velk
{
    class checksum_trace;
    class serializer;
    class entity_pools;
    class simulation;
    class unit;
    struct destination;

    // The simulation's formations: the registry and the update buckets that
    // spread the formations' updates over a second.
    class simulation_formations
    {
      public:
        simulation_formations(simulation& owner, entity_pools& pools);
        // Asserts that teardown ended and that no removal is left uncommitted.
        ~simulation_formations();

        simulation_formations(const simulation_formations&) = delete;
        simulation_formations& operator=(const simulation_formations&) = delete;

        // A new formation of the type (0 or 1) with the next entity id, in
        // its update bucket; none for any other type (each asserts, type 2
        // twice). On the
        // tick thread once the simulation has one.
        formation* create_formation(u32 type);
        formation* create_formation(formation_type type) { return create_formation(static_cast<u32>(type)); }

        // Any thread: the unit leaves its formation at once (its jump rank
        // back to 0); the formation drops it from its members at the next
        // commit.
        void try_remove_unit_from_current_formation_any_thread(unit& leaving);
        // Tick thread: every formation that lost members drops them, elects a
        // new leader when its leader left and is released when empty; in
        // formation id order.
        void commit_formations_with_unit_removed();
        // A unit about to be destroyed leaves its formation for good (the
        // commit runs at once, so no formation keeps it); at teardown it only
        // forgets its formation.
        void remove_released_unit(unit& released, bool is_within_teardown);

        // Releases and destroys the formation, taking it out of its bucket.
        void release_formation(formation* released);
        // Releases every formation and resets the next entity id.
        void release_all_formations();

        // After a read: every formation enters its update bucket, in
        // registry order.
        void on_loaded();
        // After a refused read: destroys the formations read so far (none is
        // in a bucket yet).
        void discard_loaded();

        // The registry's checksum at the quality (the members come with the
        // formations).
        u32 make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const;

        // "registry": an object of "next_entity_id" and the formations.
        friend void serialize_formation_registry(serializer& s, simulation_formations& formations);

        entity_registry<formation>& get_registry() { return _registry; }
        const entity_registry<formation>& get_registry() const { return _registry; }
        entity_update_buckets<formation>& get_update_buckets() { return _update_buckets; }

      private:
        simulation& _simulation;
        entity_registry<formation> _registry;
        entity_update_buckets<formation> _update_buckets;
        // True while release_all_formations runs; no unit leaves then.
        bool _is_within_teardown = false;
        std::mutex _formations_with_unit_removed_mutex;
        std::vector<formation*> _formations_with_unit_removed;
    };

    // Groups the units with a formation record into new formations, one per
    // gravity well and phase lane, taken from the back of the list, each led
    // by its best member and facing the given direction or the leader's way
    // to the destination. A unit left alone only leaves its formation.
    void form_formation_from_units(simulation& simulation, const std::vector<unit*>& units, const destination& target,
                                   f32 spacing_scalar, const std::optional<float3>& direction);

    void serialize_formation_registry(serializer& s, simulation_formations& formations);
} // namespace velk
