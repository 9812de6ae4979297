#include "game/simulations/units/gravity_wells/gravity_well_data.h"

#include "engine/collections/collection_functions.h"
#include "engine/debugging/profile_zone.h"
#include "engine/random/random_stream.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_shapes.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_indexed_records.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_definition.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_definition.h"
#include "game/simulations/units/gravity_wells/gravity_well_params.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/physics/unit_without_physics_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace velk
{
    namespace
    {
        // Appends a value the list must not hold yet.
        void gravity_well_append_unique(std::vector<unit*>& dst, unit* value)
        {
            VELK_ASSERT(std::find(std::begin(dst), std::end(dst), value) == std::end(dst));
            dst.push_back(value);
        }

        // Erases a value the list must hold, keeping the others' order.
        void gravity_well_erase_present(std::vector<unit*>& dst, unit* value)
        {
            const auto iter = std::find(std::begin(dst), std::end(dst), value);
            VELK_ASSERT(iter != std::end(dst));
            if (iter != std::end(dst))
            {
                dst.erase(iter);
            }
        }

        // The well keeps a unit without physics in its own list unless it
        // is a structure sitting on an asteroid.
        bool gravity_well_is_asteroid_attached(const unit& each)
        {
            const unit_definition& definition = *each.get_definition();
            return each.get_structure_data() != nullptr && definition.structure != nullptr &&
                   definition.structure->asteroid_asset_type.has_value();
        }

        bool gravity_well_is_spatial(const unit& each)
        {
            const unit_build_data* build = each.get_build_data();
            return each.get_definition()->spatial.can_collide && (build == nullptr || !build->is_fully_unbuilt());
        }

        bool gravity_well_is_built(const unit& each)
        {
            const unit_build_data* build = each.get_build_data();
            return build == nullptr || build->get_build_percentage() >= 1.f;
        }

        bool gravity_well_is_non_structure_culture_provider(const unit& each)
        {
            const structure_data* structure = each.get_structure_data();
            return each.get_definition()->culture_provider != nullptr &&
                   (structure == nullptr || structure->is_pseudo_structure());
        }

        u32 gravity_well_list_sum(const std::vector<unit*>& units)
        {
            return checksum_entity_ids(units);
        }

        u32 make_checksum_circle_cluster(const circle_cluster& cluster)
        {
            return make_list_checksum(cluster.circles, [](const circle& each) {
                return fletcher32_of(each.center.x) + fletcher32_of(each.center.y) + fletcher32_of(each.radius);
            });
        }
    } // namespace

    void serialize(serializer& s, gravity_well_move_area_data& data)
    {
        serialize_circle_cluster(s, "initial_sockets", data.initial_sockets);
        serialize_circle_cluster(s, "current_sockets", data.current_sockets);
    }

    gravity_well_data::~gravity_well_data()
    {
        VELK_ASSERT(_all_units.empty());
        VELK_ASSERT(_all_units_with_physics.empty());
        VELK_ASSERT(_all_units_without_physics_and_not_attached.empty());
        VELK_ASSERT(_fixtures.empty());
        VELK_ASSERT(_planets.empty());
        VELK_ASSERT(_loot_units.empty());
        VELK_ASSERT(_loot_collectors.empty());
        VELK_ASSERT(_unit_factories.empty());
        VELK_ASSERT(_exotic_factories.empty());
        VELK_ASSERT(_non_structure_culture_providers.empty());
        VELK_ASSERT(_pseudo_structures.empty());
        VELK_ASSERT(_built_phase_lane_stabilizers.empty());
        VELK_ASSERT(_built_jump_inhibitors.empty());
        VELK_ASSERT(_all_phase_lanes.empty());
        for (const std::vector<unit*>& phase_lanes : _phase_lanes_by_type)
        {
            VELK_ASSERT(phase_lanes.empty());
        }
        VELK_ASSERT(_spatial_data._spatial_units.empty());
    }

    unit& gravity_well_data::get_unit() const
    {
        return *this_unit.get();
    }

    void gravity_well_data::setup(const gravity_well_definition& definition, const gravity_well_params& params,
                                  const simulation_players& players, const game_uniforms& uniforms)
    {
        is_existence_known_to_all = params.is_existence_known_to_all;
        // One slot per playable index and per NPC, and never fewer than the
        // highest index in use: a record must exist for every player that
        // can own a unit here.
        std::size_t slot_count = playable_player_count + players.get_npc_players().size();
        for (const player* each : players.get_all_players())
        {
            if (each->get_player_index().has_value())
            {
                slot_count = std::max<std::size_t>(slot_count, each->get_player_index().value() + 1u);
            }
        }
        VELK_ASSERT(slot_count <= 0xFFFFu);
        _player_data_array.resize(slot_count);
        for (player* each : players.get_all_players())
        {
            add_player(*each, params.is_existence_known_to_all);
        }
        pip_groups.setup(players);
        if (!params.move_area_circles.empty())
        {
            for (gravity_well_move_area_data& area : _move_area_datas)
            {
                area.initial_sockets.circles = params.move_area_circles;
            }
            for (circle& each : _move_area_datas[1].initial_sockets.circles)
            {
                each.radius += definition.gravity_well_outer_move_area_distance;
            }
            update_move_area_datas(uniforms, definition.min_gravity_well_inner_move_area_distance,
                                   params.primary_fixture_radius);
            _phase_lanes_bounding_radius = get_outer_move_area_radius();
        }
        _orbit_parent = params.orbit_parent;
        if (_orbit_parent == nullptr)
        {
            _orbit_direction_is_clockwise = !params.is_retrograde_orbit;
        }
        else if (VELK_CHECK(_orbit_parent->get_gravity_well_data() != nullptr))
        {
            const bool parent_clockwise = _orbit_parent->get_gravity_well_data()->_orbit_direction_is_clockwise;
            _orbit_direction_is_clockwise = params.is_retrograde_orbit ? !parent_clockwise : parent_clockwise;
        }
        _orbit_speed_scalar = params.orbit_speed_scalar;
    }

    void gravity_well_data::add_player(player& joined, bool is_existence_known)
    {
        if (!VELK_CHECK(joined.get_player_index().has_value()))
        {
            return;
        }
        gravity_well_player_data& record =
            grow_player_records_to(_player_data_array, joined.get_player_index().value());
        VELK_ASSERT(record.get_player() == nullptr);
        record.set_player(&joined);
        record.is_existence_known = is_existence_known;
        pip_groups.grow_to_cover(joined.get_player_index());
    }

    gravity_well_player_data* gravity_well_data::get_player_data(player_index index)
    {
        gravity_well_player_data* const record = find_player_record(_player_data_array, index);
        if (record == nullptr)
        {
            VELK_ALERT("gravity_well_data::get_player_data: no record for player index {} in {}", index.raw_value(),
                       this_unit.get() != nullptr ? this_unit.get()->to_string() : std::string("null"));
        }
        return record;
    }

    const gravity_well_player_data* gravity_well_data::get_player_data(player_index index) const
    {
        return const_cast<gravity_well_data*>(this)->get_player_data(index);
    }

    void gravity_well_data::add_unit(simulation& simulation, unit& added)
    {
        VELK_ASSERT(!added.is_phase_lane());
        VELK_ASSERT(added.get_definition()->rally_point == nullptr);
        unit* const value = &added;
        _all_units.push_back(value);
        if (!added.has_physics_data())
        {
            if (!gravity_well_is_asteroid_attached(added))
            {
                _all_units_without_physics_and_not_attached.push_back(value);
            }
        }
        else
        {
            _all_units_with_physics.push_back(value);
        }
        if (gravity_well_is_spatial(added))
        {
            gravity_well_append_unique(_spatial_data._spatial_units, value);
            if (added.get_health().is_dead())
            {
                gravity_well_append_unique(_spatial_data.dead_units, value);
            }
        }
        if (gravity_well_fixture_data* fixture = added.get_gravity_well_fixture_data())
        {
            _fixtures.push_back(value);
            bool is_clockwise = _orbit_direction_is_clockwise;
            if (_orbit_parent != nullptr)
            {
                VELK_ASSERT(!simulation.is_random_stream_locked());
                const gravity_well_fixture_definition* definition = added.get_definition()->gravity_well_fixture.get();
                const f32 chance =
                    definition != nullptr ? definition->chance_of_retrograde_axis_rotation_direction : 0.f;
                const bool is_retrograde = simulation.get_random_stream().roll_chance(chance);
                is_clockwise = is_clockwise && !is_retrograde;
            }
            fixture->axis_rotation_direction_is_clockwise = is_clockwise;
            if (added.get_planet_data() != nullptr)
            {
                _planets.push_back(value);
            }
        }
        if (added.get_loot_data() != nullptr)
        {
            _loot_units.push_back(value);
        }
        if (added.get_definition()->is_loot_collector)
        {
            _loot_collectors.push_back(value);
        }
        if (added.get_unit_factory() != nullptr)
        {
            _unit_factories.push_back(value);
        }
        if (added.get_exotic_factory() != nullptr)
        {
            _exotic_factories.push_back(value);
        }
        if (structure_data* structure = added.get_structure_data();
            structure != nullptr && structure->is_pseudo_structure())
        {
            _pseudo_structures.push_back(value);
            // Placing the pseudo structure on the well's planet comes with the
            // planets' structure plates.
        }
        if (gravity_well_is_non_structure_culture_provider(added))
        {
            _non_structure_culture_providers.push_back(value);
        }
        add_to_built_lists(simulation, added);
        add_unit_to_player_data(simulation, added, added.get_owner_player(), gravity_well_is_built(added));
    }

    void gravity_well_data::remove_unit(simulation& simulation, unit& removed)
    {
        unit* const value = &removed;
        {
            const profile_zone zone("find_and_erase");
            gravity_well_erase_present(_all_units, value);
            if (!removed.has_physics_data())
            {
                if (!gravity_well_is_asteroid_attached(removed))
                {
                    gravity_well_erase_present(_all_units_without_physics_and_not_attached, value);
                }
            }
            else
            {
                gravity_well_erase_present(_all_units_with_physics, value);
            }
        }
        {
            const profile_zone zone("remove_spatial_unit");
            if (gravity_well_is_spatial(removed))
            {
                try_remove_value(_spatial_data._spatial_units, value);
                if (removed.get_health().is_dead())
                {
                    try_remove_value(_spatial_data.dead_units, value);
                }
            }
        }
        if (can_unit_have_pips(simulation, removed))
        {
            pip_groups.remove_unit(removed);
        }
        if (removed.get_gravity_well_fixture_data() != nullptr)
        {
            const profile_zone zone("fixture_handling");
            gravity_well_erase_present(_fixtures, value);
            if (removed.get_planet_data() != nullptr)
            {
                gravity_well_erase_present(_planets, value);
            }
        }
        if (removed.get_loot_data() != nullptr)
        {
            gravity_well_erase_present(_loot_units, value);
        }
        if (removed.get_definition()->is_loot_collector)
        {
            gravity_well_erase_present(_loot_collectors, value);
        }
        if (removed.get_unit_factory() != nullptr)
        {
            gravity_well_erase_present(_unit_factories, value);
        }
        if (removed.get_exotic_factory() != nullptr)
        {
            gravity_well_erase_present(_exotic_factories, value);
        }
        if (const structure_data* structure = removed.get_structure_data();
            structure != nullptr && structure->is_pseudo_structure())
        {
            gravity_well_erase_present(_pseudo_structures, value);
        }
        if (gravity_well_is_non_structure_culture_provider(removed))
        {
            gravity_well_erase_present(_non_structure_culture_providers, value);
        }
        remove_from_built_lists(simulation, removed);
        {
            const profile_zone zone("remove_from_player_data");
            remove_unit_from_player_data(simulation, removed, removed.get_owner_player(),
                                         gravity_well_is_built(removed));
        }
        // The well's pip groups are the game client's and follow with it.
    }

    void gravity_well_data::add_to_built_lists(simulation& simulation, unit& added)
    {
        if (!gravity_well_is_built(added))
        {
            return;
        }
        const unit_definition& definition = *added.get_definition();
        if (definition.is_phase_lane_stabilizer)
        {
            // The first finished stabilizer stabilizes the well.
            _built_phase_lane_stabilizers.push_back(&added);
            if (_built_phase_lane_stabilizers.size() == 1)
            {
                simulation.get_stabilized_gravity_wells().add(simulation, get_unit());
            }
        }
        if (definition.is_jump_inhibitor)
        {
            _built_jump_inhibitors.push_back(&added);
        }
    }

    void gravity_well_data::remove_from_built_lists(simulation& simulation, unit& removed)
    {
        const auto swap_remove = [&removed](std::vector<unit*>& list) {
            const auto iter = std::find(list.begin(), list.end(), &removed);
            if (iter == list.end())
            {
                return false;
            }
            *iter = list.back();
            list.pop_back();
            return true;
        };
        // The last stabilizer leaving ends the well's stabilization.
        if (swap_remove(_built_phase_lane_stabilizers) && _built_phase_lane_stabilizers.empty())
        {
            simulation.get_stabilized_gravity_wells().remove(simulation, get_unit());
        }
        swap_remove(_built_jump_inhibitors);
    }

    void gravity_well_data::add_unit_to_player_data(simulation& simulation, unit& added, player* owner, bool is_built)
    {
        for (gravity_well_player_data& record : _player_data_array)
        {
            record.add_unit(simulation, get_unit(), added, owner, is_built);
        }
    }

    void gravity_well_data::remove_unit_from_player_data(simulation& simulation, unit& removed, player* owner,
                                                         bool is_built)
    {
        for (gravity_well_player_data& record : _player_data_array)
        {
            record.remove_unit(simulation, get_unit(), removed, owner, is_built);
        }
    }

    const std::vector<unit*>& gravity_well_data::get_phase_lanes_by_type(phase_lane_type type) const
    {
        return _phase_lanes_by_type[get_phase_lane_type_index(type)];
    }

    void gravity_well_data::add_phase_lane(simulation&, unit& phase_lane)
    {
        if (!VELK_CHECK(phase_lane.is_phase_lane()))
        {
            return;
        }
        const phase_lane_data& lane = *phase_lane.get_phase_lane_data();
        const phase_lane_type type = lane.get_type();
        switch (type)
        {
        case phase_lane_type::normal: {
            unit* const other =
                lane.get_gravity_well_a() == this_unit.get() ? lane.get_gravity_well_b() : lane.get_gravity_well_a();
            if (find_phase_lane_of_type_to(other, phase_lane_type::normal) != nullptr)
            {
                VELK_ALERT("duplicate phase lane added to gravity_well:{}", get_unit().to_string());
            }
            break;
        }
        case phase_lane_type::wormhole: {
            if (!get_phase_lanes_by_type(phase_lane_type::wormhole).empty())
            {
                VELK_ALERT("multiple wormhole phase lanes not permitted within a gravity_well:{}",
                           get_unit().to_string());
            }
            const bool has_wormhole_fixture = std::any_of(_fixtures.begin(), _fixtures.end(), [](const unit* each) {
                const gravity_well_fixture_definition* fixture = each->get_definition()->gravity_well_fixture.get();
                return fixture != nullptr && fixture->is_wormhole;
            });
            if (!has_wormhole_fixture)
            {
                VELK_ALERT("wormhole phase_lanes expect gravity well to contain a wormhole fixture : {}",
                           get_unit().to_string());
            }
            break;
        }
        default:
            break;
        }
        gravity_well_append_unique(_all_phase_lanes, &phase_lane);
        gravity_well_append_unique(_phase_lanes_by_type[get_phase_lane_type_index(type)], &phase_lane);
    }

    void gravity_well_data::remove_phase_lane(simulation&, unit& phase_lane)
    {
        if (!VELK_CHECK(phase_lane.is_phase_lane()))
        {
            return;
        }
        gravity_well_erase_present(_all_phase_lanes, &phase_lane);
        gravity_well_erase_present(
            _phase_lanes_by_type[get_phase_lane_type_index(phase_lane.get_phase_lane_data()->get_type())], &phase_lane);
    }

    void gravity_well_data::on_normal_phase_lanes_mutated(simulation& simulation, phase_lane_type type)
    {
        const simulation_tick now = simulation.get_current_tick();
        if (!now.has_value() || now.value() == 0 || type != phase_lane_type::normal ||
            _have_normal_phase_lanes_mutated_after_start)
        {
            return;
        }
        if (simulation.has_audit_log())
        {
            simulation.write_audit_log(
                fmt::format("normal_phase_lanes_mutated_after_start : {}", get_unit().to_string()));
        }
        _have_normal_phase_lanes_mutated_after_start = true;
    }

    unit* gravity_well_data::find_phase_lane_to(const unit* other_gravity_well) const
    {
        for (unit* lane : get_phase_lanes_by_type(phase_lane_type::normal))
        {
            const phase_lane_data& data = *lane->get_phase_lane_data();
            if (data.get_other_gravity_well(this_unit.get()) == other_gravity_well)
            {
                return lane;
            }
        }
        return nullptr;
    }

    unit* gravity_well_data::find_phase_lane_of_type_to(const unit* other_gravity_well, phase_lane_type type) const
    {
        if (!VELK_CHECK(static_cast<u32>(type) < static_cast<u32>(phase_lane_type::count)))
        {
            return nullptr;
        }
        for (unit* lane : get_phase_lanes_by_type(type))
        {
            const phase_lane_data& data = *lane->get_phase_lane_data();
            if ((data.get_gravity_well_a() == other_gravity_well || data.get_gravity_well_b() == other_gravity_well) &&
                !data.is_marked_for_delete())
            {
                return lane;
            }
        }
        return nullptr;
    }

    u64 gravity_well_data::get_live_normal_phase_lane_count() const
    {
        const std::vector<unit*>& lanes = get_phase_lanes_by_type(phase_lane_type::normal);
        return static_cast<u64>(std::count_if(lanes.begin(), lanes.end(), [](const unit* lane) {
            return !lane->get_phase_lane_data()->is_marked_for_delete();
        }));
    }

    bool gravity_well_data::has_alive_loot_unit() const
    {
        return std::any_of(_loot_units.begin(), _loot_units.end(),
                           [](const unit* each) { return !each->get_health().is_dead(); });
    }

    unit* gravity_well_data::get_orbit_root() const
    {
        unit* root = this_unit.get();
        while (root != nullptr && root->get_gravity_well_data() != nullptr &&
               root->get_gravity_well_data()->_orbit_parent != nullptr)
        {
            root = root->get_gravity_well_data()->_orbit_parent;
        }
        return root;
    }

    void gravity_well_data::add_orbit_child(unit& child)
    {
        VELK_ASSERT(child.is_gravity_well());
        gravity_well_append_unique(_orbit_children, &child);
    }

    void gravity_well_data::set_owner(named_integral<u16> player_index, bool is_owned)
    {
        culture_data.dominant_player_index = velk::player_index(player_index.raw_value());
        culture_data.is_dominant_player_established = is_owned;
    }

    void gravity_well_data::share_culture_data_with_players(simulation& simulation, simulation_tick tick,
                                                            player_index previous_dominant_player_index)
    {
        for (const player* each : simulation.get_players().get_playable_players())
        {
            const player_index index = each->get_player_index();
            gravity_well_player_data* record = get_player_data(index);
            if (record == nullptr)
            {
                continue;
            }
            const bool has_contributed = culture_data.player_culture_rates._update_tick == tick &&
                                         culture_data.player_culture_rates.find_rate(index).has_value();
            if (index == previous_dominant_player_index || index == culture_data.dominant_player_index ||
                has_contributed || record->is_fully_detected() || each->culture.is_all_culture_known)
            {
                record->last_detected_data.culture_data = culture_data;
            }
        }
    }

    void gravity_well_data::on_dominant_culture_changed(simulation& simulation)
    {
        if (unit* const fixture = get_primary_fixture(); fixture != nullptr && fixture->get_planet_data() != nullptr)
        {
            fixture->get_planet_data()->update_culture_modifier_values(simulation);
        }
        // The players' detection of the well and the weapons' cached values
        // come with detection and weapon modifiers.
        for (unit* each : _all_units)
        {
            each->get_modifiers().update_modifier_values();
        }
    }

    void gravity_well_data::rebuild_pip_groups_for_player(const simulation& simulation, const player* viewer)
    {
        const gravity_well_player_data* record =
            viewer != nullptr ? get_player_data(viewer->get_player_index()) : nullptr;
        if (record != nullptr && !record->is_fully_detected())
        {
            if (record->last_detected_tick.has_value())
            {
                pip_groups.rebuild_from_last_detected_data(simulation, get_primary_fixture(), *record, viewer);
            }
            else
            {
                pip_groups.reset();
            }
            return;
        }
        pip_groups.rebuild_from_units(simulation, get_primary_fixture(), _all_units, viewer);
    }

    void gravity_well_data::update_player_datas(simulation& simulation, f32)
    {
        unit* const well = this_unit.get();
        if (well == nullptr)
        {
            return;
        }
        for (gravity_well_player_data& record : _player_data_array)
        {
            if (record.get_player() != nullptr)
            {
                record.update_status(record.get_status(simulation, *well));
            }
        }
    }

    void serialize(serializer& s, gravity_well_data& data)
    {
        serialize(s, "is_existence_known_to_all", data.is_existence_known_to_all);
        serialize_vector(s, "player_data_array", data._player_data_array);
        serialize_culture_data(s, data.culture_data);
        serialize_entity_ptr_vector(s, "all_units", data._all_units);
        serialize_entity_ptr_vector(s, "all_units_with_physics", data._all_units_with_physics);
        serialize_entity_ptr_vector(s, "all_units_without_physics_and_not_attached",
                                    data._all_units_without_physics_and_not_attached);
        serialize_entity_ptr_vector(s, "fixtures", data._fixtures);
        serialize_entity_ptr_vector(s, "planets", data._planets);
        serialize_entity_ptr_vector(s, "loot_units", data._loot_units);
        serialize_entity_ptr_vector(s, "loot_collectors", data._loot_collectors);
        serialize_entity_ptr_vector(s, "unit_factories", data._unit_factories);
        serialize_entity_ptr_vector(s, "exotic_factories", data._exotic_factories);
        serialize_entity_ptr_vector(s, "non_structure_culture_providers", data._non_structure_culture_providers);
        serialize_entity_ptr_vector(s, "pseudo_structures", data._pseudo_structures);
        serialize_entity_ptr_vector(s, "built_phase_lane_stabilizers", data._built_phase_lane_stabilizers);
        serialize_entity_ptr_vector(s, "built_jump_inhibitors", data._built_jump_inhibitors);
        serialize_entity_ptr_vector(s, "all_phase_lanes", data._all_phase_lanes);
        begin_object(s, "phase_lanes_by_type");
        for (u32 type = 0; type < static_cast<u32>(phase_lane_type::count); ++type)
        {
            serialize_entity_ptr_vector(s, to_string(static_cast<phase_lane_type>(type)),
                                        data._phase_lanes_by_type[type]);
        }
        end_object(s);
        serialize(s, "have_normal_phase_lanes_mutated_after_start", data._have_normal_phase_lanes_mutated_after_start);
        serialize_finite(s, "phase_lanes_bounding_radius", data._phase_lanes_bounding_radius);
        serialize_entity_ptr(s, "orbit_root_parent", data._orbit_root_parent);
        serialize_entity_ptr(s, "orbit_parent", data._orbit_parent);
        serialize_entity_ptr_vector(s, "orbit_children", data._orbit_children);
        serialize_finite_float3(s, "orbit_axis", data._orbit_axis);
        serialize_finite(s, "orbit_radius", data._orbit_radius);
        serialize_finite(s, "orbit_hierarchy_radius", data._orbit_hierarchy_radius);
        serialize_finite(s, "orbit_linear_speed", data._orbit_linear_speed);
        serialize_float_with_default(s, "_initial_orbit_angular_speed", data._initial_orbit_angular_speed, 0.f);
        serialize_float_with_default(s, "orbit_angular_speed", data._orbit_angular_speed, 0.f);
        serialize(s, "orbit_direction_is_clockwise", data._orbit_direction_is_clockwise);
        serialize_finite(s, "orbit_speed_scalar", data._orbit_speed_scalar);
        serialize_finite(s, "orbit_time_in_hours", data._orbit_time_in_hours);
        begin_object(s, "spatial_data");
        serialize_entity_ptr_vector(s, "spatial_units", data._spatial_data._spatial_units);
        serialize_entity_ptr_vector(s, "dead_units", data._spatial_data.dead_units);
        end_object(s);
        begin_fixed_size_array(s, "move_area_datas", gravity_well_data::move_area_count, false);
        for (gravity_well_move_area_data& area : data._move_area_datas)
        {
            serialize_element_object(s, area);
        }
        end_array(s);
        begin_object(s, "gravity_well_radius_modifier_values");
        serialize_finite(s, "additive", data._gravity_well_radius_modifier_values.additive);
        serialize_finite(s, "scalar", data._gravity_well_radius_modifier_values.scalar);
        end_object(s);
        serialize(s, "max_player_phase_resonance_points", data.max_player_phase_resonance_points);
        if (s.is_reading() && data._player_data_array.size() > 0xFFFFu)
        {
            s.get_reader().add_error(fmt::format("player_data_array holds {} records, more than player indices allow",
                                                 data._player_data_array.size()));
            data._player_data_array.clear();
        }
    }

    u32 make_checksum(const gravity_well_data& data)
    {
        u32 sum = checksum_bool(data.is_existence_known_to_all);
        sum += make_list_checksum(data._player_data_array,
                                  [](const gravity_well_player_data& record) { return make_checksum(record); });
        sum += make_checksum_gravity_well_culture_data(data.culture_data);
        for (const std::vector<unit*>* list :
             {&data._all_units, &data._all_units_with_physics, &data._all_units_without_physics_and_not_attached,
              &data._fixtures, &data._planets, &data._loot_units, &data._loot_collectors, &data._unit_factories,
              &data._exotic_factories, &data._non_structure_culture_providers, &data._pseudo_structures,
              &data._built_phase_lane_stabilizers, &data._built_jump_inhibitors, &data._all_phase_lanes})
        {
            sum += gravity_well_list_sum(*list);
        }
        sum += make_list_checksum(data._phase_lanes_by_type,
                                  [](const std::vector<unit*>& lanes) { return gravity_well_list_sum(lanes); });
        sum += checksum_bool(data._have_normal_phase_lanes_mutated_after_start);
        sum += fletcher32_of(data._phase_lanes_bounding_radius);
        sum += checksum_entity_id(data._orbit_root_parent) + checksum_entity_id(data._orbit_parent);
        sum += gravity_well_list_sum(data._orbit_children);
        sum += fletcher32_of(data._orbit_axis) + fletcher32_of(data._orbit_radius) +
               fletcher32_of(data._orbit_hierarchy_radius) + fletcher32_of(data._orbit_linear_speed) +
               fletcher32_of(data._initial_orbit_angular_speed) + fletcher32_of(data._orbit_angular_speed);
        sum += checksum_bool(data._orbit_direction_is_clockwise);
        sum += fletcher32_of(data._orbit_speed_scalar) + fletcher32_of(data._orbit_time_in_hours);
        sum += gravity_well_list_sum(data._spatial_data._spatial_units) +
               gravity_well_list_sum(data._spatial_data.dead_units);
        sum += make_list_checksum(data._move_area_datas, [](const gravity_well_move_area_data& area) {
            return make_checksum_circle_cluster(area.initial_sockets) +
                   make_checksum_circle_cluster(area.current_sockets);
        });
        const std::array<f32, 2> modifier_values = {data._gravity_well_radius_modifier_values.additive,
                                                    data._gravity_well_radius_modifier_values.scalar};
        sum += make_list_checksum(modifier_values, [](f32 value) { return fletcher32_of(value); });
        sum += static_cast<u32>(data.max_player_phase_resonance_points);
        return sum;
    }
} // namespace velk

namespace velk
{
    bool gravity_well_data::check_loaded(const unit& self, std::string* error) const
    {
        const auto fail = [error, &self](std::string_view what) {
            if (error != nullptr)
            {
                *error = fmt::format("gravity well {}: {}", self.get_id(), what);
            }
            return false;
        };
        const auto is_well_or_null = [](const unit* each) { return each == nullptr || each->is_gravity_well(); };
        if (!is_well_or_null(_orbit_parent) || !is_well_or_null(_orbit_root_parent) || _orbit_parent == &self)
        {
            return fail("orbit_parent and orbit_root_parent must be other gravity wells");
        }
        for (const unit* child : _orbit_children)
        {
            if (!child->is_gravity_well() || child == &self)
            {
                return fail("orbit_children must be other gravity wells");
            }
        }
        for (const unit* each : _all_units)
        {
            if (each->get_current_gravity_well() != &self || each->is_phase_lane() || each->is_gravity_well())
            {
                if (error != nullptr)
                {
                    *error = fmt::format("current_gravity_well of unit {} is not gravity well {}, which lists it",
                                         each->get_id(), self.get_id());
                }
                return false;
            }
        }
        for (const std::vector<unit*>* list :
             {&_all_units_with_physics, &_all_units_without_physics_and_not_attached, &_fixtures, &_planets,
              &_loot_units, &_loot_collectors, &_unit_factories, &_exotic_factories, &_non_structure_culture_providers,
              &_pseudo_structures, &_built_phase_lane_stabilizers, &_built_jump_inhibitors,
              &_spatial_data._spatial_units, &_spatial_data.dead_units})
        {
            for (const unit* each : *list)
            {
                if (each->get_current_gravity_well() != &self)
                {
                    return fail("a unit list names a unit that is not in the well");
                }
            }
        }
        for (const unit* each : _fixtures)
        {
            if (each->get_gravity_well_fixture_data() == nullptr)
            {
                return fail("fixtures lists a unit without fixture data");
            }
        }
        std::size_t typed_lane_count = 0;
        for (u32 type = 0; type < _phase_lanes_by_type.size(); ++type)
        {
            typed_lane_count += _phase_lanes_by_type[type].size();
            for (const unit* lane : _phase_lanes_by_type[type])
            {
                if (!lane->is_phase_lane() || static_cast<u32>(lane->get_phase_lane_data()->get_type()) != type ||
                    !contains(_all_phase_lanes, lane))
                {
                    return fail("phase_lanes_by_type lists a lane under another type");
                }
            }
        }
        if (typed_lane_count != _all_phase_lanes.size())
        {
            return fail("phase_lanes_by_type and all_phase_lanes disagree");
        }
        for (const unit* lane : _all_phase_lanes)
        {
            if (!lane->is_phase_lane() || !lane->get_phase_lane_data()->has_gravity_well(&self))
            {
                return fail("all_phase_lanes lists a lane that does not end in it");
            }
        }
        if (find_misfiled_player_record(_player_data_array).has_value())
        {
            return fail("player_data_array files a player under another index");
        }
        return true;
    }

    void gravity_well_data::forget_loaded_units()
    {
        for (std::vector<unit*>* list :
             {&_all_units, &_all_units_with_physics, &_all_units_without_physics_and_not_attached, &_fixtures,
              &_planets, &_loot_units, &_loot_collectors, &_unit_factories, &_exotic_factories,
              &_non_structure_culture_providers, &_pseudo_structures, &_built_phase_lane_stabilizers,
              &_built_jump_inhibitors, &_all_phase_lanes, &_orbit_children, &_spatial_data._spatial_units,
              &_spatial_data.dead_units})
        {
            list->clear();
        }
        for (std::vector<unit*>& lanes : _phase_lanes_by_type)
        {
            lanes.clear();
        }
        for (gravity_well_player_data& record : _player_data_array)
        {
            record.forget_everything();
        }
        _orbit_parent = nullptr;
        _orbit_root_parent = nullptr;
    }

    void gravity_well_data::generate_props_instance(const gravity_well_props& props, u64 simulation_random_seed,
                                                    u64 seed_offset)
    {
        // Unsigned sums wrap, so every seed and id gives one stream.
        random_stream stream(simulation_random_seed + this_unit->get_id().raw_value() + seed_offset);
        props.generate_instance(_props_instance, *this_unit.get(), stream);
    }
} // namespace velk
