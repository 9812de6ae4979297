// The planet's structures: the list that doubles as the build queue, the
// creation of a structure, the build step and stopping a build.

#include "engine/math/float3x3.h"
#include "engine/random/random_stream.h"
#include "engine/strings/win32_marshal_string.h"
#include "engine/utility/assert.h"
#include "game/simulations/planets/can_stop_build_structure_query.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_track_level_definition.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_option.h"
#include "game/simulations/players/statistics/player_statistic_type.h"
#include "game/simulations/players/territory/player_territory_definitions.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/exotic_uniforms.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        bool planet_structure_is_finished(const unit& structure)
        {
            const unit_build_data* build = structure.get_build_data();
            return build == nullptr || !build->is_unbuilt();
        }

        const structure_definition& planet_structure_definition_of(const unit& structure)
        {
            return *structure.get_definition()->structure;
        }

        // Whether an unbuilt structure may progress now; the permission rule
        // is the build data's.
        bool planet_structure_may_progress(const unit& structure, bool check_permission)
        {
            const unit_build_data* build = structure.get_build_data();
            return build != nullptr && build->is_unbuilt() && build->can_update_build_progress(check_permission);
        }

        bool planet_owner_has_option(const unit& planet, player_option option)
        {
            const player* owner = planet.get_owner_player();
            return owner != nullptr && owner->options.is_enabled(option);
        }
    } // namespace

    void planet_data::add_structure(simulation& simulation, unit& structure, unit* asteroid)
    {
        structure_data* data = structure.get_structure_data();
        VELK_ASSERT(data != nullptr && !data->is_pseudo_structure());
        VELK_ASSERT(data->get_owner_planet() == nullptr);
        unit* const planet = this_unit.get();
        data->set_owner_planet(planet);
        structures.push_back(&structure);
        if (asteroid != nullptr)
        {
            VELK_ASSERT(data->get_attached_asteroid() == nullptr);
            data->set_attached_asteroid(asteroid);
        }
        else
        {
            data->update_plate_position(*planet);
        }
        handle_structures_changed(simulation);
    }

    void planet_data::remove_structure(simulation& simulation, unit& structure)
    {
        VELK_ASSERT(structure.get_structure_data() != nullptr &&
                    structure.get_structure_data()->get_owner_planet() == this_unit.get());
        clear_structure_owner_planet(structure);
        std::erase(structures, &structure);
        handle_structures_changed(simulation);
    }

    void planet_data::clear_structure_owner_planet(unit& structure)
    {
        structure_data* data = structure.get_structure_data();
        VELK_ASSERT(data != nullptr && data->get_owner_planet() != nullptr);
        data->set_owner_planet(nullptr);
    }

    void planet_data::update_used_structure_slots()
    {
        used_structure_slots.fill(0);
        const unit* const planet = this_unit.get();
        const player* owner = planet != nullptr ? planet->get_owner_player() : nullptr;
        if (owner == nullptr)
        {
            return;
        }
        for (const unit* each : structures)
        {
            const structure_data* data = each->get_structure_data();
            const std::optional<structure_slot_type> slot = planet_structure_definition_of(*each).slot_type;
            if (each->get_owner_player() != owner || !slot.has_value() || data->is_pseudo_structure())
            {
                continue;
            }
            used_structure_slots[static_cast<std::size_t>(*slot)] +=
                static_cast<u32>(std::max(0, data->get_slots_required()));
        }
    }

    void planet_data::update_usable_structure_stacks()
    {
        const unit* const planet = this_unit.get();
        const player* owner = planet != nullptr ? planet->get_owner_player() : nullptr;
        for (std::size_t slot = 0; slot < usable_structure_stacks.size(); ++slot)
        {
            std::vector<usable_structure_stack>& stacks = usable_structure_stacks[slot];
            stacks.clear();
            if (owner == nullptr)
            {
                continue;
            }
            for (const unit_definition* definition : owner->buildable_units.structure_definitions[slot])
            {
                stacks.push_back({definition, 0, 0});
            }
        }
        if (owner == nullptr)
        {
            return;
        }
        for (const unit* each : structures)
        {
            const std::optional<structure_slot_type> slot = planet_structure_definition_of(*each).slot_type;
            if (each->get_owner_player() != owner || !slot.has_value())
            {
                continue;
            }
            std::vector<usable_structure_stack>& stacks = usable_structure_stacks[static_cast<std::size_t>(*slot)];
            const auto found = std::find_if(stacks.begin(), stacks.end(), [each](const usable_structure_stack& stack) {
                return stack.structure_def == each->get_definition();
            });
            if (found == stacks.end())
            {
                continue;
            }
            if (planet_structure_is_finished(*each))
            {
                ++found->finished_building_count;
            }
            else
            {
                ++found->building_count;
            }
        }
    }

    void planet_data::update_structure_lists()
    {
        update_used_structure_slots();
        update_usable_structure_stacks();
        finished_building_trade_port_structures.clear();
        finished_building_phase_resonance_synchronizer_structures.clear();
        finished_building_unit_provider_structures.clear();
        usable_culture_provider_structures.clear();
        usable_unit_factory_structures.clear();
        usable_unit_factory_structures_in_future.clear();
        const unit* const planet = this_unit.get();
        const player* owner = planet != nullptr ? planet->get_owner_player() : nullptr;
        if (owner == nullptr)
        {
            return;
        }
        for (unit* each : structures)
        {
            if (each->get_owner_player() != owner)
            {
                continue;
            }
            const unit_definition& definition = *each->get_definition();
            const unit_build_data* build = each->get_build_data();
            if (!each->get_structure_data()->is_pseudo_structure() && build != nullptr && !build->is_unbuilt())
            {
                if (each->get_trade_port_data() != nullptr)
                {
                    finished_building_trade_port_structures.push_back(each);
                }
                if (definition.is_phase_resonance_synchronizer)
                {
                    finished_building_phase_resonance_synchronizer_structures.push_back(each);
                }
                if (definition.unity_provider != nullptr)
                {
                    finished_building_unit_provider_structures.push_back(each);
                }
            }
            const u32 status = each->get_operational_status(false);
            if (status == 1)
            {
                if (definition.culture_provider != nullptr)
                {
                    usable_culture_provider_structures.push_back(each);
                }
                if (each->get_unit_factory() != nullptr)
                {
                    usable_unit_factory_structures.push_back(each);
                    usable_unit_factory_structures_in_future.push_back(each);
                }
            }
            else if (status == 2 && each->get_unit_factory() != nullptr)
            {
                usable_unit_factory_structures_in_future.push_back(each);
            }
        }
        // The owner's trade capacity follows its trade ports with the player
        // economy.
    }

    void planet_data::handle_structures_changed(simulation& simulation)
    {
        update_structure_modifier_values(simulation);
        update_structure_lists();
        building_structure_count = 0;
        building_trade_port_count = 0;
        building_phase_resonance_synchronizer_count = 0;
        building_unity_provider_count = 0;
        for (const unit* each : structures)
        {
            if (planet_structure_is_finished(*each))
            {
                continue;
            }
            ++building_structure_count;
            const unit_definition& definition = *each->get_definition();
            if (each->get_trade_port_data() != nullptr)
            {
                ++building_trade_port_count;
            }
            if (definition.is_phase_resonance_synchronizer)
            {
                ++building_phase_resonance_synchronizer_count;
            }
            if (definition.unity_provider != nullptr)
            {
                ++building_unity_provider_count;
            }
        }
        // Whether the planet's own factory may build follows its factory structures.
        if (unit_factory* factory = this_unit.get()->get_unit_factory())
        {
            factory->update_is_functional(simulation);
        }
        simulation.get_event_listener().handle_planet_changed(*this_unit.get());
    }

    unit* planet_data::create_structure(simulation& simulation, const unit_definition& definition,
                                        const std::optional<double3>& position, unit* asteroid,
                                        const std::optional<player_ai_build_structure_data>& ai_build_data,
                                        f32 build_percentage)
    {
        unit* const planet = this_unit.get();
        VELK_ASSERT(definition.structure != nullptr);
        VELK_ASSERT(!position.has_value() || asteroid == nullptr);
        galaxy_transform start;
        if (position.has_value())
        {
            start.position = *position;
            start.basis = get_plate_orientation(*position);
        }
        VELK_ASSERT(!simulation.is_random_stream_locked());
        const u8 random_value = static_cast<u8>(simulation.get_random_stream().next_integer(0, 100));
        player* const owner = planet->get_owner_player();
        create_unit_params params(create_unit_source::build_structure, &definition, start);
        params.owner_player = owner;
        params.current_gravity_well = get_gravity_well();
        params.random_skin_offset = random_value;
        if (owner != nullptr)
        {
            if (const std::u16string name = owner->get_random_unit_name(simulation, definition); !name.empty())
            {
                params.name = wide_to_utf8_string(name);
            }
        }
        // Built at a planet, it is a real structure.
        params.is_built_as_structure = true;
        if (definition.build != nullptr)
        {
            params.build_params.emplace().build_percentage = build_percentage;
        }
        unit* const created = simulation.get_units().stage_create_unit(params);
        if (created == nullptr || created->get_structure_data() == nullptr ||
            created->get_structure_data()->is_pseudo_structure())
        {
            return created;
        }
        add_structure(simulation, *created, asteroid);
        // A new factory sends what it builds where the planet's factory does.
        const unit_factory* planet_factory = planet->get_unit_factory();
        if (unit_factory* factory = created->get_unit_factory();
            factory != nullptr && planet_factory != nullptr && planet_factory->get_rally_point() != nullptr)
        {
            factory->set_rally_point(simulation, planet_factory->get_rally_point(), 0);
        }
        if (ai_build_data.has_value())
        {
            created->get_structure_data()->player_ai_build_structure_data = ai_build_data;
        }
        return created;
    }

    u64 planet_data::get_unbuilt_structure_count() const
    {
        return static_cast<u64>(std::count_if(structures.begin(), structures.end(),
                                              [](const unit* each) { return !planet_structure_is_finished(*each); }));
    }

    const unit* planet_data::find_last_structure_on_asteroid(const unit& asteroid) const
    {
        const auto found = std::find_if(structures.rbegin(), structures.rend(), [&asteroid](const unit* each) {
            return each->get_structure_data()->get_attached_asteroid() == &asteroid;
        });
        return found != structures.rend() ? *found : nullptr;
    }

    bool planet_data::move_build_structure(simulation& simulation, unit& structure, u64 index)
    {
        if (planet_structure_is_finished(structure))
        {
            return false;
        }
        const auto found = std::find(structures.begin(), structures.end(), &structure);
        if (found == structures.end())
        {
            return false;
        }
        // A player's index past the queue is refused before any sum that
        // could wrap.
        const u64 unbuilt = get_unbuilt_structure_count();
        if (index >= unbuilt)
        {
            return false;
        }
        const u64 finished = structures.size() - unbuilt;
        const u64 target = finished + index;
        structures.erase(found);
        structures.insert(structures.begin() + static_cast<std::ptrdiff_t>(target), &structure);
        handle_structures_changed(simulation);
        return true;
    }

    bool planet_data::is_structure_blocked_by_slots(const unit& structure) const
    {
        VELK_ASSERT(structure.get_structure_data() != nullptr && !planet_structure_is_finished(structure));
        const unit* const planet = this_unit.get();
        const player* owner = planet->get_owner_player();
        if (planet_owner_has_option(*planet, player_option::ignore_structure_slots))
        {
            return false;
        }
        const structure_definition& definition = planet_structure_definition_of(structure);
        if (!definition.slot_type.has_value())
        {
            return false;
        }
        const i32 required = definition.get_slots_required(owner);
        if (required < 1)
        {
            return false;
        }
        i64 remaining = static_cast<i64>(get_max_structure_slots(*definition.slot_type, false));
        for (const unit* each : structures)
        {
            if (each == &structure)
            {
                break;
            }
            const structure_definition& other = planet_structure_definition_of(*each);
            if (each->get_owner_player() != owner || other.slot_type != definition.slot_type)
            {
                continue;
            }
            if (planet_structure_is_finished(*each) || planet_structure_may_progress(*each, false))
            {
                remaining -= other.get_slots_required(owner);
            }
        }
        return required > remaining;
    }

    bool planet_data::is_structure_blocked_by_extractor_level(const unit& structure) const
    {
        const structure_definition& definition = planet_structure_definition_of(structure);
        if (!definition.asteroid_asset_type.has_value())
        {
            return false;
        }
        const player_planet_type_definition* entry = get_owner_planet_type_definition();
        const i32 unlock = entry != nullptr ? entry->unlock_asteroid_extractors_mining_track_level
                                            : player_planet_type_definition::never_unlocked_track_level;
        const planet_track_level mining = tracks[static_cast<std::size_t>(planet_track_type::mining)].current_level;
        return (mining.has_value() ? mining.value() : 0) < unlock;
    }

    void planet_data::get_structures_to_build(std::vector<unit*>& out, bool check_permission) const
    {
        VELK_ASSERT(out.empty());
        const unit* const planet = this_unit.get();
        if (planet == nullptr || planet->get_owner_player() == nullptr)
        {
            return;
        }
        for (unit* each : structures)
        {
            if (planet_structure_is_finished(*each) || is_structure_blocked_by_slots(*each) ||
                is_structure_blocked_by_extractor_level(*each) ||
                !planet_structure_may_progress(*each, check_permission))
            {
                continue;
            }
            out.push_back(each);
        }
    }

    void planet_data::update_building_structures(simulation& simulation, f32 seconds)
    {
        unit* const planet = this_unit.get();
        for (unit* each : structures)
        {
            if (unit_build_data* build = each->get_build_data())
            {
                build->try_reserve_exotics();
            }
        }
        const bool is_instant = planet_owner_has_option(*planet, player_option::instant_build);
        std::vector<unit*> to_build;
        get_structures_to_build(to_build, !is_instant);
        const modifier_values build_time_modifier =
            get_modifier_value_sources(planet_modifier_type::structure_build_time, false).get_total();
        bool has_finished = false;
        for (unit* each : to_build)
        {
            const unit_definition& definition = *each->get_definition();
            unit_build_data& build = *each->get_build_data();
            VELK_ASSERT(definition.build != nullptr);
            VELK_ASSERT(!build.is_self_building());
            const f32 build_time = std::max(0.f, build_time_modifier.apply(definition.build->build_time));
            const f32 delta = is_instant || build_time <= 0.f ? 1.f : seconds / build_time;
            if (build.try_update_building_with_percentage_delta(simulation, seconds, delta, !is_instant))
            {
                player* const owner = each->get_owner_player();
                VELK_ASSERT(owner != nullptr);
                const unit_factory* factory = each->get_unit_factory();
                if (owner != nullptr && factory != nullptr && factory->is_functional_now())
                {
                    owner->statistics.add(player_statistic_type::factory_structures_built, 1.f);
                }
                has_finished = true;
            }
        }
        if (has_finished)
        {
            handle_structures_changed(simulation);
        }
    }

    unit* planet_data::find_structure_of_player(const player& owner) const
    {
        for (unit* each : structures)
        {
            if (each->get_owner_player() == &owner && each->get_structure_data()->get_attached_asteroid() == nullptr)
            {
                return each;
            }
        }
        return nullptr;
    }

    can_stop_build_structure_query::can_stop_build_structure_query(const unit& planet, const player* player,
                                                                   const unit_definition& definition)
    {
        if (player == nullptr)
        {
            return;
        }
        is_owner = planet.get_owner_player() == player;
        const std::vector<unit*>& list = planet.get_planet_data()->structures;
        for (auto it = list.rbegin(); it != list.rend(); ++it)
        {
            unit* const each = *it;
            if (each->get_definition() == &definition && !planet_structure_is_finished(*each) &&
                !each->get_health().is_dead())
            {
                structure = each;
                break;
            }
        }
    }

    can_stop_build_structure_query can_stop_build_structure_query::make_for_structure(const unit& planet,
                                                                                      const player* player,
                                                                                      const unit& structure)
    {
        can_stop_build_structure_query query;
        if (player == nullptr)
        {
            return query;
        }
        query.is_owner = planet.get_owner_player() == player;
        const std::vector<unit*>& list = planet.get_planet_data()->structures;
        if (std::find(list.begin(), list.end(), &structure) != list.end() && !planet_structure_is_finished(structure) &&
            !structure.get_health().is_dead())
        {
            query.structure = const_cast<unit*>(&structure);
        }
        return query;
    }

    simulation_query_status can_stop_build_structure_query::get_status() const
    {
        if (!is_owner)
        {
            return simulation_query_status_type::unit_is_not_owned_by_player;
        }
        if (structure == nullptr)
        {
            return simulation_query_status_type::planet_is_not_building_structure;
        }
        return simulation_query_status_type::ok;
    }

    void planet_data::stop_build_structure(simulation& simulation, player& player,
                                           const can_stop_build_structure_query& query)
    {
        if (!query.is_ok())
        {
            return;
        }
        unit& structure = *query.structure;
        // The exotics it consumed go back; a kind the uniforms do not know
        // gives nothing.
        exotic_counts exotics;
        const unit_build_definition* build_definition = structure.get_definition()->build.get();
        if (structure.get_build_data()->has_consumed_exotics() && build_definition != nullptr)
        {
            for (const exotic_type_count& entry : build_definition->exotic_price)
            {
                const std::optional<u64> index =
                    entry.exotic_type.uniforms_index.has_value()
                        ? std::optional<u64>(entry.exotic_type.uniforms_index.value())
                        : simulation.get_uniforms().exotic.find_exotic_type(entry.exotic_type.id.get_text());
                if (index.has_value() && entry.count > 0)
                {
                    exotics.push_back({exotic_type_index{*index}, entry.count});
                }
            }
        }
        if (structure.get_build_data()->is_fully_unbuilt())
        {
            simulation.get_units().stage_release_unit(structure);
        }
        else
        {
            structure.get_health().try_make_dead(simulation, {});
        }
        if (query.refund.has_value())
        {
            give_player_assets(player, *query.refund);
        }
        give_player_exotics(player, exotics);
    }
} // namespace velk
