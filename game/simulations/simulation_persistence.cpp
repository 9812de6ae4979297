#include "engine/collections/collection_functions.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/entity_registry_serialization.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"
#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace velk
{
    namespace simulation_persistence_detail
    {
        // The registry's record in the state: "registry", an object of the
        // next entity id and the entities.
        template <typename EntityT> void serialize_registry_object(serializer& s, entity_registry<EntityT>& registry)
        {
            begin_object(s, "registry");
            serialize_entity_registry(s, registry);
            end_object(s);
        }

        // How often each entity of a registry is held; the first problem
        // with it is the answer (empty when each is held exactly once).
        template <typename EntityT> class holding_count
        {
          public:
            holding_count(std::string_view kind, const entity_registry<EntityT>& registry) : _kind(kind)
            {
                for (const EntityT* each : registry.get_entities())
                {
                    _counts.emplace(each, 0);
                }
            }

            void add(std::string_view holder, const std::vector<EntityT*>& held)
            {
                for (const EntityT* each : held)
                {
                    if (++_counts[each] > 1 && _problem.empty())
                    {
                        _problem = fmt::format("{} {} is held twice (again by {})", _kind, each->get_id(), holder);
                    }
                }
            }

            std::string get_problem(const entity_registry<EntityT>& registry) const
            {
                if (!_problem.empty())
                {
                    return _problem;
                }
                for (const EntityT* each : registry.get_entities())
                {
                    if (_counts.find(each)->second == 0)
                    {
                        return fmt::format("{} {} is held by nothing", _kind, each->get_id());
                    }
                }
                return {};
            }

          private:
            std::string_view _kind;
            std::unordered_map<const EntityT*, u32> _counts;
            std::string _problem;
        };

        template <typename EntityT> bool has_repeated_entry(std::vector<EntityT*> entries)
        {
            std::sort(entries.begin(), entries.end(),
                      [](const EntityT* a, const EntityT* b) { return a->get_id() < b->get_id(); });
            return std::adjacent_find(entries.begin(), entries.end()) != entries.end();
        }
    } // namespace simulation_persistence_detail

    void simulation::serialize(serializer& s)
    {
        using simulation_persistence_detail::serialize_registry_object;
        if (s.is_reading())
        {
            // A state is read into a freshly constructed simulation only.
            if (!VELK_CHECK(!_is_random_stream_locked) || !VELK_CHECK(!_random_stream.is_valid()))
            {
                return;
            }
        }
        serialize_raw_id(s, "random_seed", _random_seed);
        velk::serialize(s, "random_stream", _random_stream);
        velk::serialize(s, "time", _time);
        serialize_with_default(s, "game_over_tick", _game_over_tick, simulation_tick());
        velk::serialize(s, "options", _options);

        begin_object(s, "units");
        serialize_simulation_units(s, _units);
        end_object(s);
        begin_object(s, "players");
        serialize_simulation_players(s, _players);
        end_object(s);
        begin_object(s, "player_missions");
        serialize_raw_id(s, "next_id", _next_player_mission_id);
        end_object(s);
        begin_object(s, "weapons");
        serialize_registry_object(s, _weapons);
        end_object(s);
        begin_object(s, "buffs");
        serialize_simulation_buffs(s, _buffs);
        end_object(s);
        begin_object(s, "abilities");
        serialize_simulation_abilities(s, _abilities);
        end_object(s);
        begin_object(s, "research_subjects");
        serialize_registry_object(s, _research_subjects);
        end_object(s);
        begin_object(s, "unit_items");
        serialize_registry_object(s, _unit_items);
        end_object(s);
        begin_object(s, "stabilized_gravity_wells");
        velk::serialize(s, _stabilized_gravity_wells);
        end_object(s);
        begin_object(s, "unit_physics_data_manager");
        serialize_unit_physics_data_manager(s, _unit_physics_data_manager);
        end_object(s);
        begin_object(s, "global_path_finder");
        end_object(s);
        begin_object(s, "pending_damage_manager");
        serialize_pending_damages(s, _pending_damage_manager);
        end_object(s);
        begin_object(s, "pending_planet_bombing_manager");
        serialize_pending_planet_bombings(s, _pending_planet_bombing_manager);
        end_object(s);
        if (s.is_reading())
        {
            _skybox = resource_id::read(s.get_reader(), "skybox");
        }
        else
        {
            resource_id::write(s.get_writer(), "skybox", _skybox);
        }
        begin_fixed_size_array(s, "galaxy_center", 3, true);
        serialize_element(s, _galaxy_center.x);
        serialize_element(s, _galaxy_center.y);
        serialize_element(s, _galaxy_center.z);
        end_array(s);
        check_finite_after_read(s, "galaxy_center", _galaxy_center.x);
        check_finite_after_read(s, "galaxy_center", _galaxy_center.y);
        check_finite_after_read(s, "galaxy_center", _galaxy_center.z);
        serialize_finite(s, "galaxy_radius", _galaxy_radius);
        begin_object(s, "initial_phase_lane_stats");
        serialize_finite(s, "min_phase_lane_length", _initial_phase_lane_stats.min_length);
        serialize_finite(s, "max_phase_lane_length", _initial_phase_lane_stats.max_length);
        serialize_finite(s, "avg_phase_lane_length", _initial_phase_lane_stats.mean_length);
        end_object(s);
        velk::serialize(s, "is_player_victory_enabled", is_player_victory_enabled);
    }

    std::string simulation::validate_loaded_holdings() const
    {
        using simulation_persistence_detail::has_repeated_entry;
        using simulation_persistence_detail::holding_count;
        if (!_random_stream.is_valid())
        {
            return "random_stream: the stream's state is all zero";
        }
        // No release path frees these yet, so a state cannot hold any.
        if (!_weapons.empty())
        {
            return fmt::format("weapons are not kept yet. weapons={}", _weapons.get_entities().size());
        }
        std::vector<u16> player_indices;
        for (const player* each : _players.get_all_players())
        {
            if (each->get_player_index().has_value())
            {
                player_indices.push_back(each->get_player_index().value());
            }
        }
        std::sort(player_indices.begin(), player_indices.end());
        if (std::adjacent_find(player_indices.begin(), player_indices.end()) != player_indices.end())
        {
            return "player_index: two players have the same index";
        }

        // Every ability is held once, by a unit or a player; every buff is
        // on one unit and in one of the simulation's lists, pending on both
        // or started on both.
        holding_count<ability> abilities("ability", _abilities.get_registry());
        // Every research subject belongs to one player, which releases it.
        holding_count<research_subject> subjects("research_subject", _research_subjects);
        holding_count<buff> buffs_on_units("buff", _buffs.get_registry());
        holding_count<buff> listed_buffs("buff", _buffs.get_registry());
        for (const unit* each : _units.get_all_units())
        {
            abilities.add(each->to_string(), each->get_abilities().get_abilities());
            buffs_on_units.add(each->to_string(), each->get_buffs().pending_buffs);
            buffs_on_units.add(each->to_string(), each->get_buffs().active_buffs);
        }
        for (const player* each : _players.get_all_players())
        {
            abilities.add(each->to_string(), each->unity_abilities);
            abilities.add(each->to_string(), each->npc_reward_abilities);
            subjects.add(each->to_string(), each->research_subjects);
        }
        listed_buffs.add("pending_buffs", _buffs.get_pending_buffs());
        listed_buffs.add("active_buffs", _buffs.get_active_buffs());
        listed_buffs.add("dead_buffs", _buffs.get_dead_buffs());
        for (const std::string& problem :
             {abilities.get_problem(_abilities.get_registry()), subjects.get_problem(_research_subjects),
              buffs_on_units.get_problem(_buffs.get_registry()), listed_buffs.get_problem(_buffs.get_registry())})
        {
            if (!problem.empty())
            {
                return problem;
            }
        }
        // Every item is listed by one unit, sits in one slot of its row
        // there, names that unit as its carrier, and is among the unit's
        // known items exactly when it is known.
        holding_count<unit_item> held_items("unit_item", _unit_items);
        for (const unit* each : _units.get_all_units())
        {
            if (const unit_items* items = each->get_items())
            {
                held_items.add(each->to_string(), items->get_all_items());
            }
        }
        if (const std::string problem = held_items.get_problem(_unit_items); !problem.empty())
        {
            return problem;
        }
        for (const unit* each : _units.get_all_units())
        {
            const unit_items* const items = each->get_items();
            if (items == nullptr)
            {
                continue;
            }
            std::size_t slotted = 0;
            for (const unit_item_type type :
                 {unit_item_type::ship_component, unit_item_type::planet_component, unit_item_type::planet_bonus})
            {
                for (const unit_item_slot& slot : items->get_slots(type))
                {
                    slotted += slot.item != nullptr ? 1 : 0;
                }
            }
            std::size_t known = 0;
            for (const unit_item* item : items->get_all_items())
            {
                known += item->is_known() ? 1 : 0;
                if (item->get_carrier() != each || !items->find_slot_index(*item).has_value() ||
                    item->is_known() != contains(items->get_known_items(), item))
                {
                    return fmt::format("unit_item {} is not held as listed by {}", item->get_id(), each->to_string());
                }
            }
            if (slotted != items->get_all_items().size() || known != items->get_known_items().size())
            {
                return fmt::format("the item slots and lists of {} disagree", each->to_string());
            }
        }
        for (const unit* each : _units.get_all_units())
        {
            for (const std::vector<buff*>* held : {&each->get_buffs().pending_buffs, &each->get_buffs().active_buffs})
            {
                const bool is_pending = held == &each->get_buffs().pending_buffs;
                for (const buff* on_unit : *held)
                {
                    if (contains(_buffs.get_pending_buffs(), on_unit) != is_pending)
                    {
                        return fmt::format("buff {} is {} on {} but not in the simulation's list of that state",
                                           on_unit->get_id(), is_pending ? "pending" : "started", each->to_string());
                    }
                }
            }
        }
        if (has_repeated_entry(_abilities.get_abilities_with_active_actions()) ||
            has_repeated_entry(_abilities.get_abilities_with_passive_actions()))
        {
            return "active_action_abilities and passive_action_abilities list each ability once";
        }
        return _pending_planet_bombing_manager.validate_loaded();
    }

    bool simulation::on_loaded(entity_ptr_serialization_fixup_table& fixups, std::string* error)
    {
        const auto refuse = [error](std::string problem) {
            VELK_LOG("WARNING: simulation state refused: {}", problem);
            if (error != nullptr)
            {
                *error = std::move(problem);
            }
            return false;
        };
        if (!fixups.resolve(_units.get_registry(), _players.get_registry(), _weapons,
                            _units.get_formations().get_registry(), _buffs.get_registry(), _abilities.get_registry(),
                            _research_subjects, _unit_items))
        {
            return refuse("the state refers to entities that it does not hold");
        }
        if (std::string problem = _units.validate_loaded_units(); !problem.empty())
        {
            return refuse(std::move(problem));
        }
        if (std::string problem = validate_loaded_holdings(); !problem.empty())
        {
            return refuse(std::move(problem));
        }

        _players.on_loaded();
        _units.on_loaded();
        for (unit* each : _units.get_all_units())
        {
            if (player* owner = each->get_owner_player())
            {
                owner->units.add_unit(*this, *each);
                // Units queued at a factory count as being built.
                if (const unit_factory* factory = each->get_unit_factory())
                {
                    for (const unit_factory_deliverable& queued : factory->get_deliverables())
                    {
                        owner->units.add_unit_counts(*queued._unit_definition, true);
                    }
                }
            }
        }
        for (weapon* each : _weapons.get_entities())
        {
            _weapon_update_buckets.add(each);
        }
        _event_listener.handle_simulation_loaded();
        return true;
    }

    void simulation::discard_loaded_state()
    {
        _units.discard_loaded();
        _players.discard_loaded();
        _buffs.discard_loaded();
        _abilities.discard_loaded();
        _weapons.discard_all();
        _research_subjects.discard_all();
        _unit_items.discard_all();
        // Bombings read from refused data may name no planet: none stay.
        _pending_planet_bombing_manager = pending_planet_bombing_manager();
        _options = {};
        _unit_physics_data_manager.discard_loaded();
        reset_scalars();
    }
} // namespace velk
