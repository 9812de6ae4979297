#include "game/simulations/formations/simulation_formations.h"

#include "game/simulations/entities/entity_registry_serialization.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"

#include <fmt/format.h>

#include <chrono>

namespace velk
{
    simulation_formations::simulation_formations(simulation& owner, entity_pools& pools)
        : _simulation(owner), _registry("formations", pools), _update_buckets(std::chrono::milliseconds(1'000))
    {
    }

    formation* simulation_formations::create_formation(u32 type)
    {
        if (_simulation.has_tick_thread())
        {
            VELK_ASSERT(_simulation.is_in_execute_tick_thread());
        }
        formation* formation = nullptr;
        if (type == static_cast<u32>(formation_type::ships_and_structures) ||
            type == static_cast<u32>(formation_type::strikecraft_only))
        {
            const formation_uniforms& uniforms = _simulation.get_uniforms().formation;
            const formation_definition* definition = type == static_cast<u32>(formation_type::ships_and_structures)
                                                         ? uniforms.ships_and_structures_formation.get()
                                                         : uniforms.strikecraft_only_formation.get();
            entity_id next_id = _registry.get_next_entity_id();
            const entity_id id = next_id;
            ++next_id;
            _registry.set_next_entity_id(next_id);
            formation = _registry.try_create_entity(definition, id);
        }
        else if (type == 2)
        {
            // A type the formations once had and no longer make.
            VELK_ASSERT(false);
        }
        if (formation == nullptr)
        {
            VELK_ASSERT(formation != nullptr);
            return nullptr;
        }
        if (_simulation.has_audit_log())
        {
            _simulation.write_audit_log(fmt::format("Created formation : {}", formation->to_string()));
        }
        _update_buckets.add(formation);
        return formation;
    }

    void simulation_formations::release_formation(formation* released)
    {
        _update_buckets.remove(released);
        released->set_released();
        _registry.destroy_entity(released);
    }

    void simulation_formations::release_all_formations()
    {
        while (!_registry.get_entities().empty())
        {
            release_formation(_registry.get_entities().back());
        }
        _registry.set_next_entity_id(entity_id(0));
    }

    void simulation_formations::on_loaded()
    {
        for (formation* each : _registry.get_entities())
        {
            _update_buckets.add(each);
        }
    }

    void simulation_formations::discard_loaded()
    {
        _registry.discard_all();
    }

    u32 simulation_formations::make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const
    {
        u32 checksum = 0;
        _registry.make_checksum(checksum, quality, trace);
        return checksum;
    }

    void serialize_formation_registry(serializer& s, simulation_formations& formations)
    {
        begin_object(s, "registry");
        serialize_entity_registry(s, formations._registry);
        end_object(s);
    }
} // namespace velk
