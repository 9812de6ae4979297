#pragma once

#include "game/simulations/abilities/ability.h"
#include "game/simulations/entities/entity_registry.h"

#include <vector>

namespace velk
{
    class checksum_trace;
    class entity_pools;
    class serializer;
    class simulation;

    // The simulation's abilities: the registry and the lists of abilities
    // with active and with passive actions. Using and updating abilities come
    // with the abilities.
    class simulation_abilities
    {
      public:
        explicit simulation_abilities(entity_pools& pools) : _registry("abilities", pools) {}

        simulation_abilities(const simulation_abilities&) = delete;
        simulation_abilities& operator=(const simulation_abilities&) = delete;

        // A new ability of the definition, none when it cannot be made. Its
        // owner keeps it; the action lists follow once abilities have actions.
        ability* create_ability(const ability_definition& definition);

        // Releases and destroys the ability, taking it off both lists.
        void release_ability(ability* released);

        const std::vector<ability*>& get_abilities_with_active_actions() const
        {
            return _abilities_with_active_actions;
        }
        const std::vector<ability*>& get_abilities_with_passive_actions() const
        {
            return _abilities_with_passive_actions;
        }

        // After a refused read: destroys the abilities read so far.
        void discard_loaded();

        // The registry's checksum at the quality; at full plus the ordered
        // id sums of the active-action and passive-action lists.
        u32 make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const;

        // "registry" (the next entity id and the abilities),
        // "active_action_abilities", "passive_action_abilities".
        friend void serialize_simulation_abilities(serializer& s, simulation_abilities& abilities);

        entity_registry<ability>& get_registry() { return _registry; }
        const entity_registry<ability>& get_registry() const { return _registry; }

      private:
        entity_registry<ability> _registry;
        std::vector<ability*> _abilities_with_active_actions;
        std::vector<ability*> _abilities_with_passive_actions;
    };

    void serialize_simulation_abilities(serializer& s, simulation_abilities& abilities);
} // namespace velk
