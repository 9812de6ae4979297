// The planet's buff, structure and culture modifier tables and the maxima its tracks and
// modifiers give: structure slots, component slots and builder ships.

#include "engine/utility/assert.h"
#include "game/simulations/actions/action_params.h"
#include "game/simulations/actions/action_value.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/buffs/planet_modifiers/buff_planet_modifier_resolver.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/planets/planet_item_modifiers.h"
#include "game/simulations/planets/planet_track_level_definition.h"
#include "game/simulations/players/culture/player_culture_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/research/player_research.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/players/unity/player_unity.h"
#include "game/simulations/simulation.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_definition.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/structures/structure_planet_modifier_definition.h"
#include "game/simulations/units/structures/structure_slot_type.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace velk
{
    namespace
    {
        // Civilian slots come from logistics, military ones from defense.
        planet_track_type planet_slot_track_of(structure_slot_type type)
        {
            return type == structure_slot_type::military ? planet_track_type::defense : planet_track_type::logistics;
        }

        planet_modifier_type planet_slot_modifier_of(structure_slot_type type)
        {
            return type == structure_slot_type::military ? planet_modifier_type::max_military_structure_slots
                                                         : planet_modifier_type::max_civilian_structure_slots;
        }

        void planet_add_modifier_value(planet_modifier_values_array& table, planet_modifier_type type,
                                       modifier_value_behavior behavior, f32 value)
        {
            const auto index = static_cast<std::size_t>(type);
            if (!VELK_CHECK(index < table.size()))
            {
                return;
            }
            if (behavior == modifier_value_behavior::additive)
            {
                table[index].additive += value;
            }
            else
            {
                table[index].scalar += value;
            }
        }

        // A buff entry naming an id its data source lacks falls back to the
        // entry's defaults, which name no modifier: it adds nothing.
        bool planet_is_valid_buff_modifier(const buff_planet_modifier& modifier)
        {
            return modifier.modifier_type < planet_modifier_type::count &&
                   modifier.value_behavior < modifier_value_behavior::count;
        }

        void planet_add_modifier(planet_modifier_values_array& table, const structure_planet_modifier_definition& entry)
        {
            planet_add_modifier_value(table, entry.modifier_type, entry.value_behavior, entry.value);
        }

        // What a rebuilt table changes beyond the planet: the radius of the
        // well whose primary fixture it is, and its owner's unity points.
        void planet_apply_modifier_changes_around(simulation& simulation, const planet_data& data)
        {
            unit* const planet = data.this_unit.get();
            unit* const well = data.get_gravity_well();
            if (planet != nullptr && well != nullptr &&
                well->get_gravity_well_data()->get_primary_fixture() == planet &&
                well->get_definition()->gravity_well != nullptr)
            {
                const modifier_values total =
                    data.get_modifier_value_sources(planet_modifier_type::gravity_well_radius, false).get_total();
                well->get_gravity_well_data()->update_gravity_well_radius_modifier_values(
                    {total.additive, total.scalar},
                    well->get_definition()->gravity_well->min_gravity_well_inner_move_area_distance);
            }
            player* const owner = planet != nullptr ? planet->get_owner_player() : nullptr;
            if (owner != nullptr && owner->get_definition()->unity != nullptr)
            {
                owner->unity.update_unity_points(simulation, *owner);
            }
        }
    } // namespace

    void planet_data::update_buff_modifier_values(simulation& simulation)
    {
        buff_modifier_values.fill({});
        unit* const planet = this_unit.get();
        if (planet != nullptr)
        {
            for (const buff* each : planet->get_buffs().active_buffs)
            {
                const buff_definition& definition = *each->get_definition();
                // A buff not set up yet has no level to read its values at.
                if (each->is_dead() || definition.planet_modifiers.empty() || !each->can_make_action_params())
                {
                    continue;
                }
                const action_params params = each->make_action_params(simulation, planet);
                for (const buff_planet_modifier_entry& entry : definition.planet_modifiers)
                {
                    const buff_planet_modifier& modifier =
                        buff_planet_modifier_resolver::resolve(entry, *each->action_data_source);
                    if (!planet_is_valid_buff_modifier(modifier))
                    {
                        continue;
                    }
                    const f32 value = params.get_action_value(modifier.value_id).evaluate(params);
                    planet_add_modifier_value(buff_modifier_values, modifier.modifier_type, modifier.value_behavior,
                                              value);
                }
            }
        }
        apply_modifier_value_changes();
        planet_apply_modifier_changes_around(simulation, *this);
    }

    void planet_data::update_structure_modifier_values(simulation& simulation)
    {
        structure_modifier_values.fill({});
        future_structure_modifier_values.fill({});
        const unit* const planet = this_unit.get();
        const player* owner = planet != nullptr ? planet->get_owner_player() : nullptr;
        for (const unit* each : structures)
        {
            if (each->get_owner_player() != owner)
            {
                continue;
            }
            const unit_build_data* build = each->get_build_data();
            const bool is_finished = build == nullptr || build->get_build_percentage() >= 1.f;
            for (const structure_planet_modifier_definition& entry :
                 each->get_definition()->structure->planet_modifiers)
            {
                planet_add_modifier(future_structure_modifier_values, entry);
                if (is_finished)
                {
                    planet_add_modifier(structure_modifier_values, entry);
                }
            }
        }
        apply_modifier_value_changes();
        planet_apply_modifier_changes_around(simulation, *this);
    }

    void planet_data::update_culture_modifier_values(simulation& simulation)
    {
        culture_modifier_values.fill({});
        const unit* const planet = this_unit.get();
        const player* const owner = planet != nullptr ? planet->get_owner_player() : nullptr;
        const unit* const well = get_gravity_well();
        if (owner != nullptr && well != nullptr)
        {
            const player_index dominant_index = well->get_gravity_well_data()->culture_data.dominant_player_index;
            const player* const dominant =
                dominant_index.has_value() ? simulation.get_players().get_player(dominant_index) : nullptr;
            const player_definition* const definition = dominant != nullptr ? dominant->get_definition() : nullptr;
            if (definition != nullptr && definition->culture.has_value())
            {
                const bool is_friendly =
                    dominant == owner || dominant->has_synergy_with(simulation, owner->get_player_index());
                for (const player_culture_planet_modifier& entry : is_friendly
                                                                       ? definition->culture->friendly_planet_modifiers
                                                                       : definition->culture->enemy_planet_modifiers)
                {
                    // The last value whose research the culture's player has.
                    for (auto value = entry.values.rbegin(); value != entry.values.rend(); ++value)
                    {
                        if (dominant->research.get_research_prerequisites_status(value->prerequisites).is_ok())
                        {
                            planet_add_modifier_value(culture_modifier_values, entry.modifier_type,
                                                      entry.value_behavior, value->value);
                            break;
                        }
                    }
                }
            }
        }
        apply_modifier_value_changes();
        planet_apply_modifier_changes_around(simulation, *this);
    }

    u32 planet_data::get_max_structure_slots(structure_slot_type type, bool is_future) const
    {
        const planet_track_level_definition* level = get_owner_level_definition(planet_slot_track_of(type), is_future);
        if (level == nullptr)
        {
            return 0;
        }
        const i32 base = type == structure_slot_type::military ? level->max_military_structure_slots
                                                               : level->max_civilian_structure_slots;
        const modifier_values total = get_modifier_value_sources(planet_slot_modifier_of(type), is_future).get_total();
        return static_cast<u32>(total.apply_to_int(base));
    }

    u32 planet_data::get_reachable_max_structure_slots(structure_slot_type type) const
    {
        const planet_track_type track = planet_slot_track_of(type);
        const planet_development_tracks_definition* definition = get_owner_tracks_definition();
        if (this_unit.get()->get_owner_player() == nullptr || definition == nullptr)
        {
            return 0;
        }
        const std::vector<planet_track_level_definition>& levels = definition->get_levels(track);
        const planet_track_level reached = get_research_reachable_track_level(track);
        if (!reached.has_value() || static_cast<u64>(reached.value()) >= levels.size())
        {
            return 0;
        }
        const planet_track_level_definition& level = levels[static_cast<std::size_t>(reached.value())];
        const i32 base = type == structure_slot_type::military ? level.max_military_structure_slots
                                                               : level.max_civilian_structure_slots;
        const modifier_values total = get_modifier_value_sources(planet_slot_modifier_of(type), true).get_total();
        return static_cast<u32>(total.apply_to_int(base));
    }

    bool planet_data::is_slot_track_at_max_level(structure_slot_type type) const
    {
        const planet_track_type track = planet_slot_track_of(type);
        const planet_development_tracks_definition* definition = get_owner_tracks_definition();
        const i32 max_level = definition != nullptr ? definition->get_max_level(track) : 0;
        return get_future_track_level(track) == planet_track_level{max_level};
    }

    u64 planet_data::get_max_planet_component_slots(bool is_future) const
    {
        const planet_track_level_definition* level =
            get_owner_level_definition(planet_track_type::logistics, is_future);
        const u64 base = level != nullptr ? level->max_planet_component_slots : 0;
        const modifier_values total =
            get_modifier_value_sources(planet_modifier_type::max_planet_component_slots, is_future).get_total();
        return std::min(max_planet_component_slot_count, total.apply_to_count(base));
    }

    u64 planet_data::get_max_possible_planet_component_slots() const
    {
        const planet_development_tracks_definition* definition = get_owner_tracks_definition();
        if (definition == nullptr)
        {
            return 0;
        }
        const std::vector<planet_track_level_definition>& levels = definition->get_levels(planet_track_type::logistics);
        const u64 base = levels.empty() ? 0 : levels.back().max_planet_component_slots;
        const modifier_values total =
            get_modifier_value_sources(planet_modifier_type::max_planet_component_slots, false).get_total();
        return std::min(max_planet_component_slot_count, total.apply_to_count(base));
    }

    std::optional<planet_track_level> planet_data::get_logistics_level_for_planet_component_slots(u64 count) const
    {
        const planet_development_tracks_definition* definition = get_owner_tracks_definition();
        if (this_unit.get()->get_owner_player() == nullptr || definition == nullptr)
        {
            return std::nullopt;
        }
        const modifier_values total =
            get_modifier_value_sources(planet_modifier_type::max_planet_component_slots, false).get_total();
        const std::vector<planet_track_level_definition>& levels = definition->get_levels(planet_track_type::logistics);
        for (std::size_t i = 0; i < levels.size(); ++i)
        {
            if (std::min(max_planet_component_slot_count, total.apply_to_count(levels[i].max_planet_component_slots)) >
                count)
            {
                return planet_track_level{static_cast<i32>(i)};
            }
        }
        return std::nullopt;
    }

    u64 planet_data::get_structure_builder_count(bool is_future) const
    {
        const planet_track_level_definition* level =
            get_owner_level_definition(planet_track_type::logistics, is_future);
        if (level == nullptr)
        {
            return 0;
        }
        const modifier_values total =
            get_modifier_value_sources(planet_modifier_type::structure_builder_count, false).get_total();
        return total.apply_to_count(level->structure_builder_count);
    }

    namespace
    {
        // The entry's value at the item's level; 0 for a level past its values.
        f32 planet_item_modifier_value(const unit_item_planet_modifier& modifier, const unit_item& item)
        {
            const u8 level = item.get_item_level();
            return level < modifier.values.values.size() ? modifier.values.values[level] : 0.f;
        }

        void planet_item_add_value(planet_modifier_values_array& table, const unit_item_planet_modifier& modifier,
                                   f32 value)
        {
            const auto index = static_cast<std::size_t>(modifier.modifier_type);
            if (index >= table.size())
            {
                return;
            }
            (modifier.value_behavior == modifier_value_behavior::additive ? table[index].additive
                                                                          : table[index].scalar) += value;
        }
    } // namespace

    bool does_planet_modifier_apply(const planet_data& planet, const unit_item_planet_modifier& modifier)
    {
        if (!modifier.required_planet_type.has_value())
        {
            return true;
        }
        const unit* const carrier = planet.this_unit.get();
        return carrier != nullptr && carrier->get_definition()->planet != nullptr &&
               carrier->get_definition()->planet->planet_type == *modifier.required_planet_type;
    }

    void update_item_modifier_values(planet_data& planet, const unit_items& items)
    {
        planet.item_modifier_values.fill({});
        planet.future_item_modifier_values.fill({});
        for (const unit_item* item : items.get_all_items())
        {
            for (const unit_item_planet_modifier& modifier : item->get_definition()->planet_modifiers)
            {
                if (!does_planet_modifier_apply(planet, modifier))
                {
                    continue;
                }
                const f32 value = planet_item_modifier_value(modifier, *item);
                planet_item_add_value(planet.future_item_modifier_values, modifier, value);
                if (item->is_finished_building())
                {
                    planet_item_add_value(planet.item_modifier_values, modifier, value);
                }
            }
        }
        planet.apply_modifier_value_changes();
    }

    std::optional<structure_slot_type> find_structure_slots_used_by_item(const planet_data& planet,
                                                                         const unit_item& item)
    {
        if (item.get_definition()->item_type != unit_item_type::planet_component || !item.is_finished_building())
        {
            return std::nullopt;
        }
        for (const structure_slot_type type : {structure_slot_type::civilian, structure_slot_type::military})
        {
            const planet_modifier_type slot_modifier = type == structure_slot_type::civilian
                                                           ? planet_modifier_type::max_civilian_structure_slots
                                                           : planet_modifier_type::max_military_structure_slots;
            f32 contribution = 0.f;
            for (const unit_item_planet_modifier& modifier : item.get_definition()->planet_modifiers)
            {
                if (modifier.modifier_type == slot_modifier && does_planet_modifier_apply(planet, modifier))
                {
                    contribution += std::floor(planet_item_modifier_value(modifier, item));
                }
            }
            const i64 used = planet.used_structure_slots[static_cast<std::size_t>(type)];
            const i64 free_slots =
                std::max<i64>(0, static_cast<i64>(planet.get_max_structure_slots(type, false)) - used);
            if (contribution > static_cast<f32>(free_slots))
            {
                return type;
            }
        }
        return std::nullopt;
    }
} // namespace velk
