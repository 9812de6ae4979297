#include "game/simulations/units/spawning/unit_spawner.h"

#include "engine/debugging/profile_zone.h"
#include "engine/math/float3x3.h"
#include "engine/random/random_stream.h"
#include "engine/strings/win32_marshal_string.h"
#include "engine/utility/assert.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/buffs/simulation_buffs.h"
#include "game/simulations/core/galaxy_transform.h"
#include "game/simulations/entities/entity_pools.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/formations/simulation_formations.h"
#include "game/simulations/planets/can_build_structure_query.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_jump_node.h"
#include "game/simulations/units/limits/unit_limits.h"
#include "game/simulations/units/movement/unit_hyperspace_definition.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/spawning/spawn_units_definition.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/unit_gravity_wells_and_phase_lane.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace
    {
        const float3 unit_spawner_up(0.f, 1.f, 0.f);

        double3 unit_spawner_to_world(const gravity_well_position& position)
        {
            const galaxy_transform& well = position.gravity_well->get_transform();
            return galaxy_offset::apply(position.offset, well.position, well.basis);
        }

        // The unit vector toward the target, or the fallback when the target
        // is at the start.
        float3 unit_spawner_direction_to(const double3& from, const double3& to, const float3& fallback)
        {
            const float3 offset = (to - from).to_float3();
            const f32 distance = length(offset);
            if (!(distance > float3::min_normalize_length))
            {
                return fallback;
            }
            return offset / distance;
        }

        bool unit_spawner_is_real_structure(const unit& each)
        {
            return each.get_structure_data() != nullptr && !each.get_structure_data()->is_pseudo_structure();
        }
    } // namespace

    formation_type get_formation_type_for_units(std::span<unit* const> units)
    {
        const bool is_strikecraft_only =
            std::all_of(units.begin(), units.end(), [](const unit* each) { return each->get_strikecraft_data(); });
        return is_strikecraft_only ? formation_type::strikecraft_only : formation_type::ships_and_structures;
    }

    unit_spawner::unit_spawner(simulation& simulation, const spawn_units_definition& definition)
        : _simulation(simulation), _definition(definition)
    {
    }

    unit_spawner& unit_spawner::set_spawn_position(unit_spawn_position_kind kind,
                                                   const std::optional<float3>& direction)
    {
        _position_kind = kind;
        _direction = direction;
        switch (kind)
        {
        case unit_spawn_position_kind::given_direction:
            VELK_ASSERT(_direction.has_value());
            break;
        case unit_spawn_position_kind::toward_fixture:
        case unit_spawn_position_kind::away_from_fixture:
            VELK_ASSERT(!_direction.has_value());
            VELK_ASSERT(_gravity_well != nullptr &&
                        _gravity_well->get_gravity_well_data()->get_primary_fixture() != nullptr);
            break;
        case unit_spawn_position_kind::toward_around_unit:
        case unit_spawn_position_kind::away_from_around_unit:
            VELK_ASSERT(!_direction.has_value());
            VELK_ASSERT(_around_unit != nullptr);
            break;
        default:
            VELK_ASSERT(!_direction.has_value());
            break;
        }
        return *this;
    }

    u64 unit_spawner::get_unit_room() const
    {
        const u64 capacity = entity_pools::get_max_object_count(entity_type::unit);
        const u64 used = _simulation.get_units().get_all_units().size();
        return used < capacity ? capacity - used : 0;
    }

    std::vector<unit*> unit_spawner::spawn_units()
    {
        const profile_zone zone("spawn_units");
        VELK_ASSERT(_created_units.empty());
        for (const spawn_units_entry& entry : _definition.required_units)
        {
            u64 count = 1;
            if (entry.count.has_value())
            {
                const int_range& range = *entry.count;
                const i32 drawn = range.min_value >= range.max_value
                                      ? range.min_value
                                      : _simulation.get_random_stream().next_i32(range.min_value, range.max_value);
                if (drawn < 1)
                {
                    continue;
                }
                // A count from data never asks for more units than the pool
                // has room for.
                count = std::min(static_cast<u64>(drawn), get_unit_room());
            }
            const unit_definition* definition = entry.unit.get();
            const spawn_unit_options* options = entry.options.has_value() ? &*entry.options : nullptr;
            for (u64 i = 0; i < count && !_is_unit_pool_full; ++i)
            {
                if (supply_budget.has_value() && definition != nullptr)
                {
                    *supply_budget -= definition->get_supply_cost();
                }
                spawn_unit(definition, options);
            }
            if (_is_unit_pool_full)
            {
                break;
            }
        }
        if (supply_budget.has_value() && !_is_unit_pool_full)
        {
            spawn_random_units();
        }
        _simulation.get_units().commit_create_units();
        place_created_units();
        return _created_units;
    }

    void unit_spawner::spawn_random_units()
    {
        struct candidate
        {
            const spawn_units_random_entry* entry = nullptr;
            f32 weight = 0.f;
        };
        std::vector<candidate> candidates;
        f32 total_weight = 0.f;
        for (const spawn_units_random_entry& entry : _definition.random_units)
        {
            candidates.push_back({&entry, entry.weight});
            total_weight += entry.weight;
        }
        random_stream& stream = _simulation.get_random_stream();
        while (*supply_budget >= 1 && !candidates.empty() && !_is_unit_pool_full)
        {
            // A list whose weights do not add up to a positive finite number
            // (mod data) gives no draw: the run ends here.
            if (!(total_weight > 0.f) || !std::isfinite(total_weight))
            {
                break;
            }
            const candidate& picked =
                stream.pick_weighted(candidates, total_weight, [](const candidate& each) { return each.weight; });
            const spawn_units_random_entry& entry = *picked.entry;
            const unit_definition* definition = entry.unit.get();
            const i64 cost = definition != nullptr ? definition->get_supply_cost() : 0;
            if (cost > 0 && cost <= *supply_budget)
            {
                spawn_unit(definition, entry.options.has_value() ? &*entry.options : nullptr);
                *supply_budget -= cost;
                continue;
            }
            candidates.erase(candidates.begin() + (&picked - candidates.data()));
            total_weight = 0.f;
            for (const candidate& each : candidates)
            {
                total_weight += each.weight;
            }
        }
    }

    bool unit_spawner::is_refused(const unit_definition& definition) const
    {
        if (ship_role_filter.has_value() && definition.ship_roles.get_primary_ship_role() != ship_role_filter)
        {
            return true;
        }
        if (owner_player == nullptr)
        {
            return false;
        }
        if (check_research_prerequisites && definition.build != nullptr &&
            !owner_player->research.get_research_prerequisites_status(definition.build->prerequisites).is_ok())
        {
            return true;
        }
        // The scope of the well the units appear in; the galaxy-wide limit
        // comes with the players' global limits.
        return _gravity_well != nullptr &&
               unit_limits::is_scoped_limit_reached(*owner_player, definition, *_gravity_well,
                                                    get_gravity_well_kind(*_gravity_well));
    }

    void unit_spawner::spawn_unit(const unit_definition* definition, const spawn_unit_options* options)
    {
        if (!VELK_CHECK(definition != nullptr) || is_refused(*definition))
        {
            return;
        }
        if (definition->structure != nullptr && definition->structure->slot_type.has_value())
        {
            spawn_structure(*definition);
            return;
        }
        random_stream& stream = _simulation.get_random_stream();
        const u8 skin_offset = static_cast<u8>(stream.next_integer(0, 100));
        create_unit_params params(create_unit_source::unit_spawner, definition, galaxy_transform{{}, {}});
        params.owner_player = owner_player;
        params.random_skin_offset = skin_offset;
        if (owner_player != nullptr)
        {
            params.name = wide_to_utf8_string(owner_player->get_random_unit_name(_simulation, *definition));
        }
        params.auto_order_mode = auto_order_mode;
        params.engagement_range = engagement_range;
        params.special_operation_unit_kind_index = special_operation_unit_kind_index;
        params.npc_player = npc_player;
        params.garrison_planet = garrison_planet;
        if (options != nullptr)
        {
            params.level = options->level;
            params.carrier_slot_index = options->forced_strikecraft_index;
        }
        unit* const created = get_unit_room() != 0 ? _simulation.get_units().stage_create_unit(params) : nullptr;
        if (created == nullptr)
        {
            _is_unit_pool_full = true;
            return;
        }
        _created_units.push_back(created);
        if (options != nullptr)
        {
            _pending_options.push_back({created, options});
        }
    }

    void unit_spawner::spawn_structure(const unit_definition& definition)
    {
        unit* const fixture =
            _gravity_well != nullptr ? _gravity_well->get_gravity_well_data()->get_primary_fixture() : nullptr;
        if (owner_player == nullptr || fixture == nullptr || fixture->get_planet_data() == nullptr)
        {
            return;
        }
        planet_data& planet = *fixture->get_planet_data();
        const simulation_query_status status =
            planet.make_can_build_structure_query(*owner_player, definition, false).get_full_status();
        // Spawned structures come free and need no research or room: only a
        // refusal for another reason keeps them from being built.
        switch (status.get_type())
        {
        case simulation_query_status_type::ok:
        case simulation_query_status_type::insufficient_credits:
        case simulation_query_status_type::insufficient_metal:
        case simulation_query_status_type::insufficient_crystal:
        case simulation_query_status_type::insufficient_exotics:
        case simulation_query_status_type::insufficient_civilian_structure_slots:
        case simulation_query_status_type::insufficient_military_structure_slots:
        case simulation_query_status_type::research_prerequisites_not_met:
        case simulation_query_status_type::position_has_overlapped_unit:
            break;
        default:
            return;
        }
        unit* const created =
            planet.create_structure(_simulation, definition, std::nullopt, nullptr, std::nullopt, 1.f);
        if (created == nullptr)
        {
            return;
        }
        _created_units.push_back(created);
        simulation_units& units = _simulation.get_units();
        units.commit_create_units();
        if (units.has_any_release_unit_staged())
        {
            units.commit_release_units();
        }
    }

    void unit_spawner::apply_spawn_unit_options(unit& created, const spawn_unit_options& options)
    {
        if (options.is_temporary_ruler_ship)
        {
            if (owner_player != nullptr)
            {
                owner_player->units.add_temporary_ruler_ship(_simulation, created);
            }
            else
            {
                VELK_ALERT("spawn unit with is_temporary_ruler_ship requires owner player");
            }
        }
        if (const ability_definition* forced =
                options.forced_leveled_up_ability.has_id() ? options.forced_leveled_up_ability.get() : nullptr)
        {
            const std::vector<ability*>& abilities = created.get_abilities().get_abilities();
            const bool is_found = std::any_of(abilities.begin(), abilities.end(),
                                              [&](const ability* each) { return each->get_definition() == forced; });
            // Ability levels come with the abilities: a found ability keeps
            // its level until then.
            if (!is_found)
            {
                VELK_ALERT("forced_leveled_up_ability:{} not found on unit:{}", forced->get_id().get_text(),
                           created.to_string());
            }
        }
        if (!options.items.empty() && created.get_items() == nullptr)
        {
            // Item slots come with the unit items; a unit without the items
            // part is told of at once.
            VELK_ALERT("{} does not support adding item:", created.to_string());
        }
    }

    void unit_spawner::place_created_units()
    {
        for (const pending_options& each : _pending_options)
        {
            apply_spawn_unit_options(*each.created, *each.options);
        }
        _pending_options.clear();
        if (hyperspace_arrival.has_value())
        {
            spawn_units_in_hyperspace_in_formation(_simulation, *hyperspace_arrival, _created_units, std::nullopt);
        }
        else if (!VELK_CHECK(_gravity_well != nullptr))
        {
            return;
        }
        else
        {
            place_units_in_gravity_well();
        }
        if (buff.has_value() && buff->buff != nullptr)
        {
            // The action data source and the source unit join the buff's
            // parameters with the buffs.
            for (unit* each : _created_units)
            {
                _simulation.get_buffs().create_buff(*buff->buff, *each);
            }
        }
    }

    std::optional<double3> unit_spawner::find_spawn_position(const unit& placed)
    {
        const unit* fixture = _gravity_well->get_gravity_well_data()->get_primary_fixture();
        if (!VELK_CHECK(fixture != nullptr))
        {
            return std::nullopt;
        }
        random_stream& stream = _simulation.get_random_stream();
        const unit_uniforms& uniforms = _simulation.get_uniforms().unit;
        const unit_definition& definition = *placed.get_definition();
        if (unit_spawner_is_real_structure(placed) && fixture->get_planet_data() != nullptr)
        {
            const std::optional<gravity_well_position> chosen =
                fixture->get_planet_data()->find_structure_build_position_around_planet(
                    stream, placed.get_owner_player(), definition, uniforms.spawn_in_fixture_build_radius_scalars);
            if (chosen.has_value())
            {
                return unit_spawner_to_world(*chosen);
            }
            return std::nullopt;
        }
        f32 radius = definition.spatial.radius;
        if (unit_spawner_is_real_structure(placed))
        {
            radius = definition.build != nullptr ? definition.build->build_radius.value_or(0.f) : 0.f;
        }
        const gravity_well_data& well = *_gravity_well->get_gravity_well_data();
        std::optional<gravity_well_position> found = well.find_free_random_position_in_move_area(
            stream, placed.get_owner_player(), 0, radius, uniforms.spawn_in_fixture_move_area_radius_scalars);
        if (!found.has_value())
        {
            found =
                well.make_random_position_in_move_area(stream, 0, uniforms.spawn_in_fixture_move_area_radius_scalars);
        }
        return unit_spawner_to_world(*found);
    }

    void unit_spawner::set_spawn_transform(unit& placed, const double3& position)
    {
        const float3 facing = get_spawn_direction(position);
        placed.set_transform(galaxy_transform{position, float3x3::make_rotation_forward_up(facing, unit_spawner_up)});
    }

    void unit_spawner::place_units_in_gravity_well()
    {
        VELK_ASSERT(_gravity_well->is_gravity_well());
        unit* const fixture = _gravity_well->get_gravity_well_data()->get_primary_fixture();
        if (!VELK_CHECK(fixture != nullptr))
        {
            return;
        }
        if (!formation.has_value())
        {
            if (_around_unit != nullptr)
            {
                place_units_around_unit();
            }
            else
            {
                for (unit* each : _created_units)
                {
                    if (const std::optional<double3> position = find_spawn_position(*each))
                    {
                        set_spawn_transform(*each, *position);
                    }
                }
            }
        }
        else if (!_created_units.empty())
        {
            std::optional<double3> formation_position;
            if (formation->position.has_value())
            {
                formation_position = unit_spawner_to_world(*formation->position);
            }
            else
            {
                const auto best =
                    std::min_element(_created_units.begin(), _created_units.end(),
                                     [](const unit* a, const unit* b) { return formation::is_better_leader(*a, *b); });
                formation_position = find_spawn_position(**best);
            }
            if (VELK_CHECK(formation_position.has_value()))
            {
                place_units_in_formation(_simulation, formation->type, *formation_position,
                                         get_spawn_direction(*formation_position), _created_units);
            }
        }
        for (unit* each : _created_units)
        {
            if (each->get_current_gravity_well() != _gravity_well)
            {
                change_unit_gravity_wells_and_phase_lane(
                    _simulation, *each, unit_gravity_wells_and_phase_lane::make_in_gravity_well(_gravity_well), false);
            }
            if (fixture->get_planet_data() != nullptr && unit_spawner_is_real_structure(*each) &&
                each->get_structure_data()->get_attached_asteroid() == nullptr)
            {
                each->get_structure_data()->update_plate_position(*fixture);
            }
            if (unit_factory* factory = each->get_unit_factory())
            {
                unit* const fixture_rally_point =
                    fixture->get_unit_factory() != nullptr ? fixture->get_unit_factory()->get_rally_point() : nullptr;
                if (fixture_rally_point != nullptr)
                {
                    if (fixture_rally_point != factory->get_rally_point())
                    {
                        VELK_CHECK(false);
                        factory->set_own_rally_point(_simulation, fixture_rally_point);
                    }
                }
                else
                {
                    factory->set_default_rally_point(_simulation);
                }
            }
        }
    }

    void unit_spawner::place_units_around_unit()
    {
        const gravity_well_data& well = *_gravity_well->get_gravity_well_data();
        random_stream& stream = _simulation.get_random_stream();
        for (unit* each : _created_units)
        {
            const unit_definition& definition = *each->get_definition();
            f32 radius = definition.spatial.radius;
            if (unit_spawner_is_real_structure(*each))
            {
                radius = definition.build != nullptr ? definition.build->build_radius.value_or(0.f) : 0.f;
            }
            std::optional<gravity_well_position> found = well.find_free_random_position(
                stream, 0, each->get_owner_player(), _around_unit->get_position(), radius, distance_range);
            if (!found.has_value())
            {
                found = well.make_random_position(stream, _around_unit->get_position(), distance_range);
            }
            set_spawn_transform(*each, unit_spawner_to_world(*found));
        }
    }

    float3 unit_spawner::get_spawn_direction(const double3& position)
    {
        const float3 x_axis(1.f, 0.f, 0.f);
        switch (_position_kind)
        {
        case unit_spawn_position_kind::given_direction:
            return _direction.value_or(x_axis);
        case unit_spawn_position_kind::random_direction: {
            const f32 angle = _simulation.get_random_stream().next_float(0.f, 6.2831855f);
            return float3x3::make_rotation_axis_angle(unit_spawner_up, angle).r2;
        }
        case unit_spawn_position_kind::toward_fixture:
        case unit_spawn_position_kind::away_from_fixture:
        case unit_spawn_position_kind::toward_around_unit:
        case unit_spawn_position_kind::away_from_around_unit: {
            const bool is_fixture = _position_kind == unit_spawn_position_kind::toward_fixture ||
                                    _position_kind == unit_spawn_position_kind::away_from_fixture;
            const unit* target = _around_unit;
            if (is_fixture)
            {
                target =
                    _gravity_well != nullptr ? _gravity_well->get_gravity_well_data()->get_primary_fixture() : nullptr;
            }
            if (!VELK_CHECK(target != nullptr))
            {
                return x_axis;
            }
            const float3 toward = unit_spawner_direction_to(position, target->get_position(), x_axis);
            const bool is_toward = _position_kind == unit_spawn_position_kind::toward_fixture ||
                                   _position_kind == unit_spawn_position_kind::toward_around_unit;
            return is_toward ? toward : -toward;
        }
        case unit_spawn_position_kind::count:
            VELK_CHECK(false);
            return x_axis;
        }
        return x_axis;
    }
} // namespace velk
