#include "game/simulations/planets/planet_data.h"

#include "engine/random/random_stream.h"
#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/planets/planet_plate.h"
#include "game/simulations/planets/planet_track_level_definition.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/territory/player_territory_definitions.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/structures/structure_slot_type.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/planet_uniforms.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace velk
{
    planet_snapshot::planet_snapshot()
    {
        max_track_levels.fill(planet_track_level{0});
        current_track_levels.fill(planet_track_level{0});
    }

    void planet_snapshot::update(const simulation& simulation, const unit& planet)
    {
        const planet_data* data = planet.get_planet_data();
        VELK_ASSERT(data != nullptr);
        if (data == nullptr)
        {
            return;
        }
        current_planet_level = data->get_current_level();
        i32 max_level = 0;
        for (std::size_t i = 0; i < data->tracks.size(); ++i)
        {
            const auto type = static_cast<planet_track_type>(i);
            max_track_levels[i] = data->get_max_track_level(type, simulation.get_uniforms().planet);
            if (is_planet_development_track(type) && max_track_levels[i].has_value())
            {
                max_level += max_track_levels[i].value();
            }
            current_track_levels[i] = data->tracks[i].current_level;
        }
        max_planet_level = planet_level{max_level};
        for (std::size_t i = 0; i < used_structure_slots.size(); ++i)
        {
            used_structure_slots[i] = static_cast<i32>(data->used_structure_slots[i]);
            max_structure_slots[i] =
                static_cast<i32>(data->get_max_structure_slots(static_cast<structure_slot_type>(i), false));
        }
        max_item_count = data->get_max_planet_component_slots(false);
        current_health_points = data->current_health_points;
        max_health_points = data->compute_max_health_points(false);
        current_shield_points = data->current_shield_points;
        max_shield_points = data->compute_max_shield_points(false);
        const player* owner = planet.get_owner_player();
        owner_player_index = owner != nullptr ? owner->get_player_index() : player_index{};
        is_home_planet = data->is_home_planet();
        // Planet components are not held yet, so no artifact is known.
        has_known_artifact = false;
    }

    void planet_player_data::update_last_detected(simulation& simulation, player& detecting, const unit& planet)
    {
        const player_index old_owner =
            last_detected_tick.has_value() ? last_detected_data.owner_player_index : player_index{};
        last_detected_tick = simulation.get_current_tick();
        last_detected_data.update(simulation, planet);
        const player_index new_owner = last_detected_data.owner_player_index;
        if (new_owner == old_owner)
        {
            return;
        }
        if (old_owner.has_value() && old_owner.value() < playable_player_count)
        {
            u64& count = detecting.get_other_playable_player_data(old_owner).last_detected_owned_planet_count;
            if (VELK_CHECK(count > 0))
            {
                --count;
            }
        }
        if (new_owner.has_value() && new_owner.value() < playable_player_count)
        {
            ++detecting.get_other_playable_player_data(new_owner).last_detected_owned_planet_count;
        }
    }

    modifier_values planet_modifier_value_sources::get_total() const
    {
        modifier_values total;
        const auto add = [&total](const modifier_values& share) {
            total.additive += share.additive;
            total.scalar += share.scalar;
        };
        add(base);
        add(buffs);
        add(structures);
        add(items);
        add(player);
        if (home_planet.has_value())
        {
            add(*home_planet);
        }
        if (culture.has_value())
        {
            add(*culture);
        }
        return total;
    }

    planet_data::planet_data(u64 player_data_count)
    {
        _player_data_array.resize(player_data_count);
        for (std::size_t i = 0; i < tracks.size(); ++i)
        {
            tracks[i].track_type = static_cast<planet_track_type>(i);
        }
    }

    void planet_data::reset_player_data(u64 player_data_count)
    {
        // The records read with the planet are kept when they already match
        // the player slots.
        if (_player_data_array.size() != player_data_count)
        {
            _player_data_array.clear();
            _player_data_array.resize(player_data_count);
        }
    }

    const planet_player_data* planet_data::get_player_data(player_index index) const
    {
        if (!index.has_value() || index.index() >= _player_data_array.size())
        {
            return nullptr;
        }
        return &_player_data_array[index.index()];
    }

    planet_player_data* planet_data::get_player_data_for_write(player_index index)
    {
        return const_cast<planet_player_data*>(std::as_const(*this).get_player_data(index));
    }

    namespace
    {
        // The faction definition of an NPC owner; none for a playable owner.
        const npc_definition* planet_owner_npc_definition(const unit* planet)
        {
            const player* owner = planet != nullptr ? planet->get_owner_player() : nullptr;
            if (owner == nullptr || !owner->is_npc() || owner->get_definition() == nullptr)
            {
                return nullptr;
            }
            return owner->get_definition()->npc.get();
        }
    } // namespace

    planet_level planet_data::get_current_level() const
    {
        // A faction states the level of all its planets; one that states none
        // leaves the planet's own level (the unset value would read as a
        // level of 2^31 - 1 and overflow whatever adds to it).
        const npc_definition* npc = planet_owner_npc_definition(this_unit.get());
        if (npc != nullptr && npc->simple_planet_level != npc_definition::no_simple_planet_level)
        {
            return planet_level{npc->simple_planet_level};
        }
        return current_level;
    }

    bool planet_data::is_home_planet() const
    {
        const unit* const planet = this_unit.get();
        const player* owner = planet != nullptr ? planet->get_owner_player() : nullptr;
        return owner != nullptr && owner->home_planet.get_home_planet() == planet;
    }

    const player_home_planet_level_definition* planet_data::get_home_planet_level_definition() const
    {
        if (!is_home_planet())
        {
            return nullptr;
        }
        const player_definition* definition = this_unit.get()->get_owner_player()->get_definition();
        if (definition == nullptr || definition->home_planet.levels.empty())
        {
            return nullptr;
        }
        // Nothing raises the home planet's level yet: its first level is in force.
        return &definition->home_planet.levels.front();
    }

    planet_level planet_data::get_future_level() const
    {
        i32 level = current_level.has_value() ? current_level.value() : 0;
        for (const planet_track_upgrade& upgrade : track_upgrades)
        {
            if (upgrade.track_type != planet_track_type::surveying)
            {
                ++level;
            }
        }
        return planet_level{level};
    }

    planet_track_level planet_data::get_future_track_level(planet_track_type type) const
    {
        const auto index = static_cast<std::size_t>(type);
        if (!VELK_CHECK(index < tracks.size()))
        {
            return planet_track_level{0};
        }
        const planet_track_level current = tracks[index].current_level;
        i32 level = current.has_value() ? current.value() : 0;
        for (const planet_track_upgrade& upgrade : track_upgrades)
        {
            if (upgrade.track_type == type)
            {
                ++level;
            }
        }
        return planet_track_level{level};
    }

    const player_planet_type_definition* planet_data::get_owner_planet_type_definition() const
    {
        const unit* const planet = this_unit.get();
        if (planet == nullptr || planet->get_owner_player() == nullptr || planet->get_definition()->planet == nullptr)
        {
            return nullptr;
        }
        const player_definition* definition = planet->get_owner_player()->get_definition();
        if (definition == nullptr)
        {
            return nullptr;
        }
        const std::string_view type_name = planet->get_definition()->planet->planet_type.get_name().get_text();
        for (const player_planet_type_definition& entry : definition->planet_types)
        {
            if (entry.planet_type == type_name)
            {
                return &entry;
            }
        }
        return nullptr;
    }

    const planet_development_tracks_definition* planet_data::get_owner_tracks_definition() const
    {
        const player_planet_type_definition* entry = get_owner_planet_type_definition();
        return entry != nullptr ? &entry->tracks : nullptr;
    }

    const planet_track_level_definition* planet_data::get_owner_level_definition(planet_track_type type,
                                                                                 bool is_future) const
    {
        if (!is_planet_development_track(type))
        {
            return nullptr;
        }
        // A faction's planets use one definition per track at every level.
        if (const npc_definition* npc = planet_owner_npc_definition(this_unit.get()))
        {
            return &npc->simple_planet_tracks[static_cast<std::size_t>(type)];
        }
        const planet_development_tracks_definition* tracks_definition = get_owner_tracks_definition();
        if (tracks_definition == nullptr)
        {
            return nullptr;
        }
        const std::vector<planet_track_level_definition>& levels = tracks_definition->get_levels(type);
        const planet_track_level level =
            is_future ? get_future_track_level(type) : tracks[static_cast<std::size_t>(type)].current_level;
        if (!level.has_value() || level.value() < 0 || static_cast<u64>(level.value()) >= levels.size())
        {
            return nullptr;
        }
        return &levels[static_cast<std::size_t>(level.value())];
    }

    planet_track_level planet_data::get_max_track_level(planet_track_type type, const planet_uniforms& uniforms) const
    {
        const unit* const planet = this_unit.get();
        if (type == planet_track_type::surveying)
        {
            if (planet == nullptr || planet->get_definition()->planet == nullptr)
            {
                return planet_track_level{0};
            }
            const planet_type_definition& definition =
                uniforms.get_planet_type_definition(planet->get_definition()->planet->planet_type);
            return planet_track_level{static_cast<i32>(definition.surveying_track_levels.size())};
        }
        const planet_development_tracks_definition* tracks_definition = get_owner_tracks_definition();
        return planet_track_level{tracks_definition != nullptr ? tracks_definition->get_max_level(type) : 0};
    }

    planet_modifier_value_sources planet_data::get_modifier_value_sources(planet_modifier_type type,
                                                                          bool is_future) const
    {
        planet_modifier_value_sources sources;
        const auto index = static_cast<std::size_t>(type);
        if (!VELK_CHECK(index < buff_modifier_values.size()))
        {
            return sources;
        }
        sources.type = type;
        if (type == planet_modifier_type::civilian_research_rate ||
            type == planet_modifier_type::military_research_rate)
        {
            if (const planet_track_level_definition* research =
                    get_owner_level_definition(planet_track_type::research, is_future))
            {
                sources.base.scalar = type == planet_modifier_type::civilian_research_rate
                                          ? research->civilian_research_rate_scalar
                                          : research->military_research_rate_scalar;
            }
        }
        sources.buffs = buff_modifier_values[index];
        sources.structures = is_future ? future_structure_modifier_values[index] : structure_modifier_values[index];
        sources.items = is_future ? future_item_modifier_values[index] : item_modifier_values[index];
        if (is_home_planet())
        {
            const player_home_planet_level_definition* level = get_home_planet_level_definition();
            sources.home_planet = level != nullptr ? level->modifier_values[index] : modifier_values{};
        }
        sources.culture = culture_modifier_values[index];
        return sources;
    }

    f32 planet_data::compute_max_health_points(bool is_future) const
    {
        f32 sum = 0.f;
        for (std::size_t i = 0; i < tracks.size(); ++i)
        {
            if (const planet_track_level_definition* level =
                    get_owner_level_definition(static_cast<planet_track_type>(i), is_future))
            {
                sum += level->max_health_points;
            }
        }
        const modifier_values total =
            get_modifier_value_sources(planet_modifier_type::max_health_points, false).get_total();
        return std::max(0.f, total.apply(sum));
    }

    f32 planet_data::compute_max_shield_points(bool is_future) const
    {
        const planet_track_level_definition* defense =
            get_owner_level_definition(planet_track_type::defense, is_future);
        if (defense == nullptr)
        {
            return 0.f;
        }
        const modifier_values total =
            get_modifier_value_sources(planet_modifier_type::max_shield_points, false).get_total();
        return std::max(0.f, total.apply(defense->max_shield_points));
    }

    namespace
    {
        // A restore rate of the owner's defense level with its modifier,
        // never below 0.
        f32 get_planet_defense_restore_rate(const planet_data& data, f32 planet_track_level_definition::*rate,
                                            planet_modifier_type type)
        {
            const planet_track_level_definition* defense =
                data.get_owner_level_definition(planet_track_type::defense, false);
            const f32 base = defense != nullptr ? defense->*rate : 0.f;
            return std::max(0.f, data.get_modifier_value_sources(type, false).get_total().apply(base));
        }
    } // namespace

    f32 planet_data::compute_health_points_restore_rate() const
    {
        return get_planet_defense_restore_rate(*this, &planet_track_level_definition::health_points_restore_rate,
                                               planet_modifier_type::health_points_restore_rate);
    }

    f32 planet_data::compute_shield_points_restore_rate() const
    {
        return get_planet_defense_restore_rate(*this, &planet_track_level_definition::shield_points_restore_rate,
                                               planet_modifier_type::shield_points_restore_rate);
    }

    void planet_data::restore_health_and_shields(f32 seconds)
    {
        const f32 max_health = compute_max_health_points(false);
        if (current_health_points < max_health)
        {
            current_health_points =
                std::min(current_health_points + compute_health_points_restore_rate() * seconds, max_health);
        }
        const f32 max_shields = compute_max_shield_points(false);
        if (current_shield_points < max_shields)
        {
            current_shield_points =
                std::min(current_shield_points + compute_shield_points_restore_rate() * seconds, max_shields);
        }
    }

    void planet_data::apply_modifier_value_changes()
    {
        current_health_points = std::min(current_health_points, compute_max_health_points(false));
        current_shield_points = std::min(current_shield_points, compute_max_shield_points(false));
    }

    void planet_data::handle_owner_changed(simulation& simulation, player* old_owner, player* new_owner)
    {
        unit* const planet = this_unit.get();
        last_player_ownership_change_tick = simulation.get_current_tick();
        current_level = planet_level{0};
        development_track_upgrade_price_offset = 0;
        for (planet_track_data& track : tracks)
        {
            if (track.track_type != planet_track_type::surveying)
            {
                track.current_level = planet_track_level{0};
            }
        }
        // The new owner did not pay for the queue: nothing is refunded.
        track_upgrades.clear();
        if (planet != nullptr)
        {
            simulation.get_event_listener().handle_planet_track_upgrade_started(*planet);
            planet->get_health().scuttle_timer = simulation_tick{};
        }
        const std::vector<unit*> planet_asteroids = asteroids;
        for (unit* asteroid : planet_asteroids)
        {
            const bool is_being_created = false;
            const bool skip_audit_log = false;
            const bool suppress_notifications = false;
            change_unit_owner_player(simulation, *asteroid, new_owner, is_being_created, skip_audit_log,
                                     suppress_notifications);
        }
        // Unbuilt structures and those on asteroids do not pass to the new
        // owner; finished ones on the planet follow it.
        for (unit* each : std::vector<unit*>(structures))
        {
            const unit_build_data* build = each->get_build_data();
            const bool is_unbuilt = build != nullptr && build->is_unbuilt();
            if (is_unbuilt || each->get_structure_data()->get_attached_asteroid() != nullptr)
            {
                each->get_health().try_make_dead(simulation, {});
            }
        }
        // What the old owner had only begun in the planet's well goes too.
        const unit* const well = get_gravity_well();
        if (old_owner != nullptr && well != nullptr)
        {
            if (const gravity_well_player_data* record =
                    well->get_gravity_well_data()->get_player_data(old_owner->get_player_index()))
            {
                for (unit* each : std::vector<unit*>(record->get_alive_owned_units()))
                {
                    const structure_data* structure = each->get_structure_data();
                    const bool is_real_structure = structure != nullptr && !structure->is_pseudo_structure();
                    if (!is_real_structure && each->is_fully_unbuilt())
                    {
                        each->get_health().try_make_dead(simulation, {});
                    }
                }
            }
        }
        next_structure_builder_ship_spawn_tick = simulation_tick{};
        const std::vector<unit*> builder_ships = structure_builder_ships;
        for (unit* ship : builder_ships)
        {
            ship->get_health().try_make_dead(simulation, {});
        }
        structure_builder_ships.clear();
        // The culture tables come with the culture.
        update_structure_modifier_values(simulation);
        update_structure_lists();
        update_player_knowledge(simulation);
        // The elevators keep the last owner that has them: an owner without
        // elevators leaves them standing.
        if (new_owner != nullptr && new_owner->get_definition()->planet_elevators.has_value())
        {
            elevators.last_known_owner_player = new_owner->get_player_index();
        }
        current_structure_plate_spin = destination_structure_plate_spin;
    }

    namespace
    {
        void planet_serialize_modifier_array(serializer& s, std::string_view key, planet_modifier_values_array& values)
        {
            begin_object(s, key);
            serialize(s, "values_array", values);
            end_object(s);
        }

        // One count per structure slot type, keyed by the type's name.
        template <typename Count>
        void planet_serialize_slot_counts(serializer& s, std::string_view key,
                                          std::array<Count, structure_slot_type_count>& counts)
        {
            begin_object(s, key);
            serialize(s, "civilian", counts[0]);
            serialize(s, "military", counts[1]);
            end_object(s);
        }

        u32 planet_modifier_array_checksum(const planet_modifier_values_array& values)
        {
            return make_list_checksum(values, [](const modifier_values& pair) { return make_checksum(pair); });
        }

        template <typename T, std::size_t N> u32 planet_raw_list_checksum(const std::array<T, N>& values)
        {
            return make_list_checksum(values, [](const T& value) {
                if constexpr (std::is_integral_v<T>)
                {
                    return static_cast<u32>(value);
                }
                else
                {
                    return static_cast<u32>(value.raw_value());
                }
            });
        }

        u32 planet_stack_checksum(const usable_structure_stack& stack)
        {
            const u32 name =
                stack.structure_def != nullptr ? make_text_checksum(stack.structure_def->get_id().get_text()) : 0u;
            return name + fletcher32_of(stack.building_count) + fletcher32_of(stack.finished_building_count);
        }
    } // namespace

    void serialize(serializer& s, planet_snapshot& snapshot)
    {
        serialize(s, "max_planet_level", snapshot.max_planet_level);
        serialize(s, "current_planet_level", snapshot.current_planet_level);
        serialize(s, "max_track_levels", snapshot.max_track_levels);
        serialize(s, "current_track_levels", snapshot.current_track_levels);
        planet_serialize_slot_counts(s, "max_structure_slots", snapshot.max_structure_slots);
        planet_serialize_slot_counts(s, "used_structure_slots", snapshot.used_structure_slots);
        serialize_size(s, "current_item_count", snapshot.current_item_count);
        serialize_size(s, "max_item_count", snapshot.max_item_count);
        serialize_finite(s, "current_health_points", snapshot.current_health_points);
        serialize_finite(s, "max_health_points", snapshot.max_health_points);
        serialize_finite(s, "current_shield_points", snapshot.current_shield_points);
        serialize_finite(s, "max_shield_points", snapshot.max_shield_points);
        serialize_with_default(s, "owner_player_index", snapshot.owner_player_index, player_index{});
        serialize(s, "is_home_planet", snapshot.is_home_planet);
        serialize(s, "has_known_artifact", snapshot.has_known_artifact);
    }

    u32 make_checksum_planet_snapshot(const planet_snapshot& snapshot)
    {
        return static_cast<u32>(snapshot.max_planet_level.raw_value()) +
               static_cast<u32>(snapshot.current_planet_level.raw_value()) +
               planet_raw_list_checksum(snapshot.max_track_levels) +
               planet_raw_list_checksum(snapshot.current_track_levels) +
               planet_raw_list_checksum(snapshot.max_structure_slots) +
               planet_raw_list_checksum(snapshot.used_structure_slots) + fletcher32_of(snapshot.current_item_count) +
               fletcher32_of(snapshot.max_item_count) + fletcher32_of(snapshot.current_health_points) +
               fletcher32_of(snapshot.max_health_points) + fletcher32_of(snapshot.current_shield_points) +
               fletcher32_of(snapshot.max_shield_points) + static_cast<u32>(snapshot.owner_player_index.raw_value()) +
               checksum_bool(snapshot.is_home_planet) + checksum_bool(snapshot.has_known_artifact);
    }

    void serialize(serializer& s, planet_player_data& data)
    {
        serialize_with_default(s, "last_detected_tick", data.last_detected_tick, simulation_tick{});
        serialize_object(s, "last_detected_data", data.last_detected_data);
        serialize_object(s, "garrison", data.garrison);
        serialize_vector(s, "player_ai_colonizing_fleet_ids", data.player_ai_colonizing_fleet_ids);
        detail::serialize_with_default_using(
            s, "garrison_behavior", data.garrison_behavior, planet_garrison_behavior::hold,
            [](serializer& s, std::string_view key, planet_garrison_behavior& behavior) {
                serialize_enum_by_value(s, key, behavior);
            });
    }

    u32 make_checksum(const planet_player_data& data)
    {
        return make_checksum_planet_snapshot(data.last_detected_data) + make_checksum(data.garrison) +
               static_cast<u32>(data.garrison_behavior);
    }

    void serialize(serializer& s, planet_track_data& track)
    {
        serialize(s, "current_level", track.current_level);
    }

    void serialize(serializer& s, planet_track_upgrade& upgrade)
    {
        serialize(s, "track_type", upgrade.track_type);
        serialize(s, "price", upgrade.price);
        serialize_finite(s, "unmodified_duration", upgrade.unmodified_duration);
        serialize_finite(s, "progress_percentage", upgrade.progress_percentage);
    }

    void serialize(serializer& s, planet_data& data)
    {
        planet_serialize_modifier_array(s, "buff_modifier_values", data.buff_modifier_values);
        planet_serialize_modifier_array(s, "structure_modifier_values", data.structure_modifier_values);
        planet_serialize_modifier_array(s, "future_structure_modifier_values", data.future_structure_modifier_values);
        planet_serialize_modifier_array(s, "item_modifier_values", data.item_modifier_values);
        planet_serialize_modifier_array(s, "future_item_modifier_values", data.future_item_modifier_values);
        planet_serialize_modifier_array(s, "culture_modifier_values", data.culture_modifier_values);
        serialize_with_default(s, "last_player_ownership_change_tick", data.last_player_ownership_change_tick,
                               simulation_tick{});
        serialize(s, "current_level", data.current_level);
        serialize_size(s, "development_track_upgrade_price_offset", data.development_track_upgrade_price_offset);
        serialize(s, "tracks", data.tracks);
        if (s.is_reading())
        {
            for (std::size_t i = 0; i < data.tracks.size(); ++i)
            {
                data.tracks[i].track_type = static_cast<planet_track_type>(i);
            }
        }
        serialize_vector(s, "track_upgrades", data.track_upgrades);
        serialize_entity_ptr_vector(s, "asteroids", data.asteroids);
        serialize_entity_ptr_vector(s, "structures", data.structures);
        serialize_entity_ptr_vector(s, "structure_builder_ships", data.structure_builder_ships);
        serialize_with_default(s, "next_structure_builder_ship_spawn_tick", data.next_structure_builder_ship_spawn_tick,
                               simulation_tick{});
        planet_serialize_slot_counts(s, "used_structure_slots", data.used_structure_slots);
        serialize_size(s, "building_structure_count", data.building_structure_count);
        serialize_size(s, "building_trade_port_count", data.building_trade_port_count);
        serialize_size(s, "building_phase_resonance_synchronizer_count",
                       data.building_phase_resonance_synchronizer_count);
        serialize_size(s, "building_unity_provider_count", data.building_unity_provider_count);
        serialize_entity_ptr_vector(s, "finished_building_trade_port_structures",
                                    data.finished_building_trade_port_structures);
        serialize_entity_ptr_vector(s, "finished_building_phase_resonance_synchronizer_structures",
                                    data.finished_building_phase_resonance_synchronizer_structures);
        serialize_entity_ptr_vector(s, "finished_building_unit_provider_structures",
                                    data.finished_building_unit_provider_structures);
        serialize_entity_ptr_vector(s, "usable_culture_provider_structures", data.usable_culture_provider_structures);
        serialize_entity_ptr_vector(s, "usable_unit_factory_structures", data.usable_unit_factory_structures);
        serialize_entity_ptr_vector(s, "usable_unit_factory_structures_in_future",
                                    data.usable_unit_factory_structures_in_future);
        serialize(s, "usable_structure_stacks", data.usable_structure_stacks);
        // The players are read after the units: the load checks afterwards
        // that there is one record per player slot.
        serialize_vector(s, "player_data_array", data._player_data_array, {}, planet_data::max_player_data_count);
        serialize_finite(s, "current_health_points", data.current_health_points);
        serialize_finite(s, "current_shield_points", data.current_shield_points);
        serialize(s, "transmuted_assets_consumed", data.transmuted_assets_consumed);
        serialize(s, "transmuted_assets_produced", data.transmuted_assets_produced);
        begin_object(s, "last_bombed_timer");
        serialize_with_default(s, "start_tick", data.last_bombed_timer, simulation_tick{});
        end_object(s);
        serialize(s, "is_recovering_from_bombing", data.is_recovering_from_bombing);
        serialize(s, "is_destroyed", data.is_destroyed);
        serialize(s, "is_structure_plate_spin_changing", data._is_structure_plate_spin_changing);
        serialize_finite(s, "current_structure_plate_spin", data.current_structure_plate_spin);
        serialize_finite(s, "destination_structure_plate_spin", data.destination_structure_plate_spin);
        if (s.is_reading() && (!is_plate_spin_normalized(data.current_structure_plate_spin) ||
                               !is_plate_spin_normalized(data.destination_structure_plate_spin)))
        {
            s.get_reader().add_error("structure plate spin outside [0, 2 pi]");
            data.current_structure_plate_spin = 0.f;
            data.destination_structure_plate_spin = 0.f;
        }
        serialize_resource_ptr_with_default(s, "hidden_artifact", data.hidden_artifact, "");
        serialize_object(s, "elevators", data.elevators);
    }

    u32 make_checksum(const planet_data& data)
    {
        u32 sum = planet_modifier_array_checksum(data.buff_modifier_values) +
                  planet_modifier_array_checksum(data.structure_modifier_values) +
                  planet_modifier_array_checksum(data.future_structure_modifier_values) +
                  planet_modifier_array_checksum(data.item_modifier_values) +
                  planet_modifier_array_checksum(data.future_item_modifier_values) +
                  planet_modifier_array_checksum(data.culture_modifier_values);
        sum += data.last_player_ownership_change_tick.raw_value() + static_cast<u32>(data.current_level.raw_value()) +
               fletcher32_of(data.development_track_upgrade_price_offset);
        sum += make_list_checksum(data.tracks, [](const planet_track_data& track) {
            return static_cast<u32>(track.current_level.raw_value());
        });
        sum += make_list_checksum(data.track_upgrades, [](const planet_track_upgrade& upgrade) {
            return static_cast<u32>(upgrade.track_type) + make_checksum_asset_values(upgrade.price) +
                   fletcher32_of(upgrade.unmodified_duration) + fletcher32_of(upgrade.progress_percentage);
        });
        sum += checksum_entity_ids(data.asteroids) + checksum_entity_ids(data.structures) +
               checksum_entity_ids(data.structure_builder_ships);
        sum += data.next_structure_builder_ship_spawn_tick.raw_value() +
               planet_raw_list_checksum(data.used_structure_slots) + fletcher32_of(data.building_structure_count) +
               fletcher32_of(data.building_trade_port_count) +
               fletcher32_of(data.building_phase_resonance_synchronizer_count) +
               fletcher32_of(data.building_unity_provider_count);
        sum += checksum_entity_ids(data.finished_building_trade_port_structures) +
               checksum_entity_ids(data.finished_building_phase_resonance_synchronizer_structures) +
               checksum_entity_ids(data.finished_building_unit_provider_structures) +
               checksum_entity_ids(data.usable_culture_provider_structures) +
               checksum_entity_ids(data.usable_unit_factory_structures) +
               checksum_entity_ids(data.usable_unit_factory_structures_in_future);
        for (const std::vector<usable_structure_stack>& stacks : data.usable_structure_stacks)
        {
            sum += make_list_checksum(stacks, planet_stack_checksum);
        }
        sum += make_list_checksum(data._player_data_array,
                                  [](const planet_player_data& record) { return make_checksum(record); });
        sum += fletcher32_of(data.current_health_points) + fletcher32_of(data.current_shield_points) +
               make_checksum_asset_values(data.transmuted_assets_consumed) +
               make_checksum_asset_values(data.transmuted_assets_produced) + data.last_bombed_timer.raw_value() +
               checksum_bool(data.is_recovering_from_bombing) + checksum_bool(data.is_destroyed) +
               checksum_bool(data._is_structure_plate_spin_changing) +
               fletcher32_of(data.current_structure_plate_spin) + fletcher32_of(data.destination_structure_plate_spin);
        sum += make_text_checksum(data.hidden_artifact.get_id().get_text());
        return sum;
    }
} // namespace velk
