#include "game/simulations/formations/simulation_formations.h"

#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"

#include "engine/debugging/profile_zone.h"
#include "game/scripting/unit_direction_to_destination.h"
#include "game/simulations/entities/entity_registry_serialization.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace velk
{
    simulation_formations::simulation_formations(simulation& owner, entity_pools& pools)
        : _simulation(owner), _registry("formations", pools), _update_buckets(std::chrono::milliseconds(1'000))
    {
    }

    simulation_formations::~simulation_formations()
    {
        // Teardown ends by releasing every formation, which also forgets the
        // pending removals; anything left here was never committed.
        VELK_ASSERT(!_is_within_teardown);
        VELK_ASSERT(_formations_with_unit_removed.empty());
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
        VELK_ASSERT(!released->is_released());
        _update_buckets.remove(released);
        released->set_released();
        released->forget_units();
        _registry.destroy_entity(released);
    }

    void simulation_formations::release_all_formations()
    {
        _is_within_teardown = true;
        {
            const std::lock_guard lock(_formations_with_unit_removed_mutex);
            _formations_with_unit_removed.clear();
        }
        while (!_registry.get_entities().empty())
        {
            release_formation(_registry.get_entities().back());
        }
        _registry.set_next_entity_id(entity_id(0));
        _is_within_teardown = false;
    }
    void simulation_formations::try_remove_unit_from_current_formation_any_thread(unit& leaving)
    {
        const profile_zone zone("try_remove_unit_from_current_formation_any_thread");
        unit_formation_member& member = leaving.get_formation_member();
        formation* const left = member.get_formation();
        if (left == nullptr)
        {
            return;
        }
        member.clear_formation();
        VELK_ASSERT(!_is_within_teardown);
        {
            const std::lock_guard lock(_formations_with_unit_removed_mutex);
            if (std::find(_formations_with_unit_removed.begin(), _formations_with_unit_removed.end(), left) ==
                _formations_with_unit_removed.end())
            {
                _formations_with_unit_removed.push_back(left);
            }
        }
        // Out of the formation, the unit goes at its own speed again.
        if (unit_physics_data* physics = leaving.get_physics_data_handle().try_get_ptr())
        {
            physics->formation_speed.reset();
            if (const unit_physics_definition* definition = leaving.get_definition()->physics.get())
            {
                physics->recompute_move_limits(_simulation, *definition);
            }
        }
    }

    void simulation_formations::commit_formations_with_unit_removed()
    {
        if (_simulation.has_tick_thread())
        {
            VELK_ASSERT(_simulation.is_in_execute_tick_thread());
        }
        std::vector<formation*> changed;
        {
            const std::lock_guard lock(_formations_with_unit_removed_mutex);
            changed.swap(_formations_with_unit_removed);
        }
        // Threads add them in any order; the ids make it one.
        std::sort(changed.begin(), changed.end(),
                  [](const formation* a, const formation* b) { return a->get_id() < b->get_id(); });
        for (formation* each : changed)
        {
            each->purge_departed_units();
            if (each->get_leader() == nullptr)
            {
                each->set_leader(each->find_best_leader());
            }
            if (each->get_units().empty())
            {
                release_formation(each);
            }
        }
    }

    void simulation_formations::remove_released_unit(unit& released, bool is_within_teardown)
    {
        if (is_within_teardown)
        {
            released.get_formation_member().clear_formation();
            return;
        }
        try_remove_unit_from_current_formation_any_thread(released);
        commit_formations_with_unit_removed();
    }

    void form_formation_from_units(simulation& simulation, const std::vector<unit*>& units, const destination& target,
                                   f32 spacing_scalar, const std::optional<float3>& direction)
    {
        simulation_formations& formations = simulation.get_units().get_formations();
        std::vector<unit*> remaining;
        for (unit* each : units)
        {
            if (formation::can_add_unit_to_formation(*each))
            {
                remaining.push_back(each);
            }
        }
        while (!remaining.empty())
        {
            if (remaining.size() == 1)
            {
                formations.try_remove_unit_from_current_formation_any_thread(*remaining.front());
                remaining.clear();
                break;
            }
            unit* const first = remaining.back();
            remaining.pop_back();
            const bool is_strikecraft_only = std::all_of(remaining.begin(), remaining.end(), [](const unit* each) {
                return each->get_strikecraft_data() != nullptr;
            });
            const formation_type type =
                is_strikecraft_only ? formation_type::strikecraft_only : formation_type::ships_and_structures;
            formation* const created = formations.create_formation(type);
            if (created == nullptr)
            {
                continue;
            }
            formations.try_remove_unit_from_current_formation_any_thread(*first);
            created->add_unit(*first);
            std::erase_if(remaining, [&](unit* each) {
                if (each->get_current_gravity_well() != first->get_current_gravity_well() ||
                    each->get_current_phase_lane() != first->get_current_phase_lane())
                {
                    return false;
                }
                formations.try_remove_unit_from_current_formation_any_thread(*each);
                created->add_unit(*each);
                return true;
            });
            created->set_leader(created->find_best_leader());
            const float3 facing =
                direction.has_value() ? *direction : get_unit_direction_to_destination(*created->get_leader(), target);
            created->set_direction(type, facing, spacing_scalar);
        }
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
        for (formation* each : _registry.get_entities())
        {
            each->forget_units();
        }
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
