#include "game/simulations/buffs/simulation_buffs.h"

#include "engine/collections/collection_functions.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/entity_registry_serialization.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/simulation_units.h"

namespace velk
{
    simulation_buffs::~simulation_buffs()
    {
        VELK_ASSERT(!_has_new_pending_buffs);
        VELK_ASSERT(_pending_buffs.empty());
        VELK_ASSERT(_active_buffs.empty());
        VELK_ASSERT(_dead_buffs.empty());
    }

    void simulation_buffs::update(simulation& simulation)
    {
        simulation.get_units().commit_create_units();
        _has_new_pending_buffs = false;
    }

    void simulation_buffs::report_infinite_pending_buffs() const
    {
        VELK_ALERT("Infinite pending buffs detected? First pending buff : {}", _pending_buffs.front()->to_string());
    }

    buff* simulation_buffs::create_buff(const buff_definition& definition, unit& current_spawner)
    {
        buff* const created = _registry.try_create_entity(&definition, _registry.allocate_entity_id());
        if (created == nullptr)
        {
            return nullptr;
        }
        current_spawner.get_buffs().pending_buffs.push_back(created);
        _pending_buffs.push_back(created);
        _has_new_pending_buffs = true;
        return created;
    }

    void simulation_buffs::activate_buff(simulation& simulation, buff& activated, unit& current_spawner)
    {
        VELK_ASSERT(activated.get_buff_status() == buff_status::pending);
        remove_value(_pending_buffs, &activated);
        remove_value(current_spawner.get_buffs().pending_buffs, &activated);
        _active_buffs.push_back(&activated);
        current_spawner.get_buffs().active_buffs.push_back(&activated);
        activated.set_buff_status(buff_status::active);
        if (planet_data* planet = current_spawner.get_planet_data();
            planet != nullptr && !activated.get_definition()->planet_modifiers.empty())
        {
            planet->update_buff_modifier_values(simulation);
        }
    }

    void simulation_buffs::on_unit_released(unit& released)
    {
        unit_buffs& buffs = released.get_buffs();
        while (!buffs.pending_buffs.empty())
        {
            release_buff(buffs.pending_buffs.front(), released, true);
        }
        while (!buffs.active_buffs.empty())
        {
            release_buff(buffs.active_buffs.front(), released, false);
        }
        // Buffs elsewhere that the unit spawned keep only what it was.
        for (const std::vector<buff*>* list : {&_pending_buffs, &_active_buffs, &_dead_buffs})
        {
            for (buff* each : *list)
            {
                each->on_unit_released(released);
            }
        }
    }

    void simulation_buffs::release_buff(buff* released, unit& spawner, bool is_pending)
    {
        released->set_released();
        if (is_pending)
        {
            remove_value(_pending_buffs, released);
            remove_value(spawner.get_buffs().pending_buffs, released);
        }
        else
        {
            if (!try_remove_value(_dead_buffs, released))
            {
                remove_value(_active_buffs, released);
            }
            remove_value(spawner.get_buffs().active_buffs, released);
        }
        _registry.destroy_entity(released);
        if (_pending_buffs.empty())
        {
            _has_new_pending_buffs = false;
        }
    }

    void simulation_buffs::discard_loaded()
    {
        _pending_buffs.clear();
        _active_buffs.clear();
        _dead_buffs.clear();
        _has_new_pending_buffs = false;
        _registry.discard_all();
    }

    u32 simulation_buffs::make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const
    {
        u32 checksum = 0;
        _registry.make_checksum(checksum, quality, trace);
        if (quality == simulation_checksum_quality::full)
        {
            checksum += checksum_bool(_has_new_pending_buffs) + checksum_entity_ids(_pending_buffs) +
                        checksum_entity_ids(_active_buffs) + checksum_entity_ids(_dead_buffs);
        }
        return checksum;
    }

    void serialize_simulation_buffs(serializer& s, simulation_buffs& buffs)
    {
        begin_object(s, "registry");
        serialize_entity_registry(s, buffs._registry);
        end_object(s);
        serialize(s, "has_new_pending_buffs", buffs._has_new_pending_buffs);
        serialize_entity_ptr_vector(s, "pending_buffs", buffs._pending_buffs);
        serialize_entity_ptr_vector(s, "active_buffs", buffs._active_buffs);
        serialize_entity_ptr_vector(s, "dead_buffs", buffs._dead_buffs);
    }
} // namespace velk
