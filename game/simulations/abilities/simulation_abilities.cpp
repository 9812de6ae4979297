#include "game/simulations/abilities/simulation_abilities.h"

#include "engine/collections/collection_functions.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/entity_registry_serialization.h"
#include "game/simulations/entities/serialize_entity_ptr.h"

namespace velk
{
    ability* simulation_abilities::create_ability(const ability_definition& definition)
    {
        return _registry.try_create_entity(&definition, _registry.allocate_entity_id());
    }

    void simulation_abilities::release_ability(ability* released)
    {
        VELK_ASSERT(!released->is_released());
        released->set_released();
        try_remove_value(_abilities_with_active_actions, released);
        try_remove_value(_abilities_with_passive_actions, released);
        _registry.destroy_entity(released);
    }

    void simulation_abilities::discard_loaded()
    {
        _abilities_with_active_actions.clear();
        _abilities_with_passive_actions.clear();
        _registry.discard_all();
    }

    u32 simulation_abilities::make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const
    {
        u32 checksum = 0;
        _registry.make_checksum(checksum, quality, trace);
        if (quality == simulation_checksum_quality::full)
        {
            checksum += checksum_entity_ids(_abilities_with_active_actions) +
                        checksum_entity_ids(_abilities_with_passive_actions);
        }
        return checksum;
    }

    void serialize_simulation_abilities(serializer& s, simulation_abilities& abilities)
    {
        begin_object(s, "registry");
        serialize_entity_registry(s, abilities._registry);
        end_object(s);
        serialize_entity_ptr_vector(s, "active_action_abilities", abilities._abilities_with_active_actions);
        serialize_entity_ptr_vector(s, "passive_action_abilities", abilities._abilities_with_passive_actions);
    }
} // namespace velk
