#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/entities/entity_registry.h"
#include "game/simulations/entities/entity_update_buckets.h"
#include "game/simulations/formations/formation.h"

namespace velk
{
    class checksum_trace;
    class serializer;
    class entity_pools;
    class simulation;

    // The two kinds of formation, each with its definition in the formation
    // uniforms.
    enum class formation_type : u32
    {
        ships_and_structures = 0,
        strikecraft_only = 1,
    };

    // The simulation's formations: the registry and the update buckets that
    // spread the formations' updates over a second.
    class simulation_formations
    {
      public:
        simulation_formations(simulation& owner, entity_pools& pools);

        simulation_formations(const simulation_formations&) = delete;
        simulation_formations& operator=(const simulation_formations&) = delete;

        // A new formation of the type (0 or 1) with the next entity id, in
        // its update bucket; none for any other type (each asserts, type 2
        // twice). On the
        // tick thread once the simulation has one.
        formation* create_formation(u32 type);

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
    };

    void serialize_formation_registry(serializer& s, simulation_formations& formations);
} // namespace velk
