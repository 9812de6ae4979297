#include "engine/serialization/json/json_schema.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/entities/json_schema_shorthands.h"
#include "game/simulations/entities/pre_load_entity_definition_params.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/simulations/exotics/exotic_type.h"
#include "game/simulations/players/culture/player_culture_definition.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/player_definition_schema.h"
#include "game/simulations/players/research/player_research_definition_checks.h"
#include "game/simulations/players/unity/player_unity_definition.h"
#include "game/simulations/players/victory/player_victory_gui_definition.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/spawning/spawn_units_definition.h"
#include "game/simulations/units/strikecraft/strikecraft_definition.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace velk
{
    namespace
    {
        u32 player_definition_reference_checksum(const resource_id& id)
        {
            return checksum_text(id.get_text());
        }

        template <typename T> u32 player_definition_references_checksum(const std::vector<resource_ptr<T>>& list)
        {
            return make_list_checksum(
                list, [](const resource_ptr<T>& each) { return player_definition_reference_checksum(each.get_id()); });
        }

        u32 player_definition_optional_float_checksum(const std::optional<f32>& value)
        {
            return value.has_value() ? fletcher32_of(*value) + 1u : 0u;
        }

        // The three amounts, each weighted by its position.
        u32 player_definition_assets_checksum(const asset_values& values)
        {
            const std::array<f32, 3> amounts = {values.credits, values.metal, values.crystal};
            return make_list_checksum(amounts, [](f32 amount) { return fletcher32_of(amount); });
        }

        template <typename Group> u32 player_definition_group_ids_checksum(const std::vector<Group>& groups)
        {
            return make_list_checksum(groups, [](const Group& group) { return checksum_text(group.id.get_text()); });
        }

        u32 player_definition_level_checksum(const player_planet_level& level)
        {
            return make_checksum_asset_values(level.upgrade_price) + fletcher32_of(level.upgrade_duration) +
                   fletcher32_of(level.experience_given_on_bombed_to_neutral);
        }

        u32 player_definition_surveying_level_checksum(const player_planet_surveying_level& level)
        {
            return make_checksum_asset_values(level.upgrade_price) + fletcher32_of(level.upgrade_duration);
        }

        bool player_definition_has_group(const auto& groups, const hashed_string& id)
        {
            return std::any_of(groups.begin(), groups.end(), [&id](const auto& group) { return group.id == id; });
        }

        // The unit's build group: it must have one and, for a playable
        // faction (the groups given), one of the faction's groups must have
        // its id.
        template <typename Group>
        void player_definition_validate_build_group(entity_definition_validation_params& params,
                                                    const unit_definition& unit, const hashed_string& group,
                                                    const std::vector<Group>* groups, std::string_view what)
        {
            if (group.get_text().empty())
            {
                params.add_error(fmt::format("{} missing build_group_id", unit.get_name()));
            }
            else if (groups != nullptr && !player_definition_has_group(*groups, group))
            {
                params.add_error(fmt::format("player missing {} with build_group_id '{}'. needed for {}.", what,
                                             group.get_text(), unit.get_name()));
            }
        }

        // The research prerequisites as text: each set's subjects in brackets.
        std::string player_definition_prerequisites_text(const research_prerequisites& prerequisites)
        {
            std::string text = "[";
            for (std::size_t i = 0; i < prerequisites.sets.size(); ++i)
            {
                text += fmt::format("{}[{}]", i == 0 ? "" : ", ", fmt::join(prerequisites.sets[i], ", "));
            }
            return text + "]";
        }

        // The item lists: each item's type, its checks for this player and
        // its build group; "first_capital_ship_item" too.
        void player_definition_validate_items(entity_definition_validation_params& params,
                                              const player_definition& owner, bool is_playable)
        {
            const auto check_components = [&](const std::vector<resource_ptr<unit_item_definition>>& items,
                                              unit_item_type expected, const auto* groups, std::string_view group_key) {
                for (const resource_ptr<unit_item_definition>& reference : items)
                {
                    if (!check_definition_id<unit_item_definition>(params, reference.get_id()))
                    {
                        continue;
                    }
                    const unit_item_definition& item = *reference.get();
                    if (item.item_type != expected)
                    {
                        params.add_error(fmt::format("'{}' item_type expected to be {}", item.get_id().get_text(),
                                                     to_string(expected)));
                    }
                    item.validate_in_player(params, owner);
                    if (groups != nullptr && !player_definition_has_group(*groups, item.build_group_id))
                    {
                        params.add_error(fmt::format("player missing {} with build_group_id '{}'. needed for {}.",
                                                     group_key, item.build_group_id.get_text(),
                                                     item.get_id().get_text()));
                    }
                }
            };
            check_components(owner.ship_components, unit_item_type::ship_component,
                             is_playable ? &owner.ship_component_build_groups : nullptr, "ship_component_build_groups");
            check_components(owner.planet_components, unit_item_type::planet_component,
                             &owner.planet_component_build_groups, "planet_component_build_groups");

            if (owner.first_capital_ship_item.has_id() &&
                check_definition_id<unit_item_definition>(params, owner.first_capital_ship_item.get_id()))
            {
                const unit_item_definition& item = *owner.first_capital_ship_item.get();
                item.validate_in_player(params, owner);
                if (item.item_type != unit_item_type::ship_component)
                {
                    params.add_error(
                        fmt::format("first_capital_ship_item must have item_type 'ship_component', not '{}'",
                                    to_string(item.item_type)));
                }
                if (!item.build_prerequisites.empty())
                {
                    params.add_error(fmt::format("first_capital_ship_item cannot have build_prerequisites '{}'",
                                                 player_definition_prerequisites_text(item.build_prerequisites)));
                }
            }
        }

        template <typename T>
        bool player_definition_lists(const std::vector<resource_ptr<T>>& list, const resource_id& id)
        {
            return std::any_of(list.begin(), list.end(),
                               [&id](const resource_ptr<T>& each) { return each.get_id() == id; });
        }

        // The unit a reference names, reporting an id that names none; none
        // without a unit definition factory.
        const unit_definition* player_definition_find_unit(validation_error_sink& errors,
                                                           const resource_ptr<unit_definition>& reference)
        {
            if (!check_definition_id<unit_definition>(errors, reference.get_id()))
            {
                return nullptr;
            }
            return reference.get();
        }

        // The unit's own rules as this player has it, each message starting
        // with the unit's id.
        void player_definition_validate_unit_in_player(entity_definition_validation_params& params,
                                                       const unit_definition& unit, const player_definition& player)
        {
            params.definition_contexts[0] = &unit;
            unit.validate_in_player(params, player);
            params.definition_contexts[0] = nullptr;
        }

        void player_definition_validate_exotic_factory(entity_definition_validation_params& params,
                                                       const unit_definition& unit, const player_definition& player)
        {
            if (unit.exotic_factory != nullptr && !player.buildable_exotics.has_value())
            {
                params.add_error("exotic_factory requires buildable_exotics");
            }
        }

        void player_definition_validate_faction_list(entity_definition_validation_params& params, const auto& faction,
                                                     const auto& base)
        {
            for (const auto& each : faction)
            {
                if (!player_definition_lists(base, each.get_id()))
                {
                    params.add_error(
                        fmt::format("{} found in faction list but not in base list", each.get_id().get_text()));
                }
            }
        }
    } // namespace

    void player_definition::resolve_references(resolve_references_params& params)
    {
        entity_definition::resolve_references(params);
        const game_uniforms& uniforms = *params.uniforms;
        for (unit_build_kind& kind : starting_free_unit_build_kinds)
        {
            kind.resolve_uniforms_index(params.uniforms);
        }
        race.resolve_uniforms_index(uniforms, params.errors);
        planet_type_indices.clear();
        for (const planet_type_definition& type : uniforms.planet.planet_types)
        {
            std::optional<u32> index;
            for (std::size_t i = 0; i < planet_types.size(); ++i)
            {
                if (planet_types[i].planet_type == type.name)
                {
                    index = static_cast<u32>(i);
                    break;
                }
            }
            planet_type_indices.push_back(index);
        }
        for (exotic_type_count& each : default_starting_exotics)
        {
            resolve_exotic_type_id(uniforms.exotic, each.exotic_type, params.errors);
        }
        ship_component_shop_units.clear();
        for (const std::vector<resource_ptr<unit_definition>>* list : {&structures, &buildable_units})
        {
            for (const resource_ptr<unit_definition>& each : *list)
            {
                if (has_definition_id<unit_definition>(each.get_id()) && each->ship_component_shop != nullptr)
                {
                    ship_component_shop_units.push_back(each.get());
                }
            }
        }
        if (structure_builder.has_value())
        {
            structure_builder->special_operation_unit_kind.resolve_uniforms_index(params.uniforms);
        }
        if (trade.has_value())
        {
            for (player_trade_ship_escort_definition& escort : trade->trade_ship_escorts)
            {
                escort.special_operation_unit_kind.resolve_uniforms_index(params.uniforms);
            }
        }
    }

    void player_definition::pre_load(pre_load_entity_definition_params& params)
    {
        entity_definition::pre_load(params);
        if (has_definition_id<unit_definition>(fleet.get_id()))
        {
            fleet.get()->pre_load(params);
        }
        if (structure_builder.has_value() && has_definition_id<unit_definition>(structure_builder->ship.get_id()))
        {
            structure_builder->ship.get()->pre_load(params);
        }
        starting_units_in_gravity_well.pre_load(params);
        starting_units_in_hyperspace.pre_load(params);
        for (const spawn_units_definition& each : starting_units_in_formations)
        {
            each.pre_load(params);
        }
    }

    void player_definition::validate(entity_definition_validation_params& params) const
    {
        entity_definition::validate(params);
        const bool is_playable = !is_npc();
        if (npc != nullptr)
        {
            npc->validate(params);
            validate_npc_definition(*npc, params);
            if (npc->reputation.has_value())
            {
                validate_npc_reputation_definition(*npc->reputation, params);
            }
        }

        if (fleet.has_id())
        {
            if (const unit_definition* const unit = player_definition_find_unit(params, fleet);
                unit != nullptr && unit->fleet == nullptr)
            {
                params.add_error(fmt::format("fleet is a not a fleet : '{}'", fleet.get_id().get_text()));
            }
            if (fleet_name_group.get_text().empty())
            {
                params.add_error("fleet requires fleet_name_group");
            }
        }

        validate_planet_types(planet_types, params, planet_levels.size());
        for (const player_planet_level& level : planet_levels)
        {
            check_non_negative(params, "credits", level.upgrade_price.credits);
            check_non_negative(params, "metal", level.upgrade_price.metal);
            check_non_negative(params, "crystal", level.upgrade_price.crystal);
            check_non_negative(params, "upgrade_duration", level.upgrade_duration);
            check_non_negative(params, "experience_given_on_bombed_to_neutral",
                               level.experience_given_on_bombed_to_neutral);
        }
        for (const player_planet_surveying_level& level : planet_surveying_levels)
        {
            check_non_negative(params, "credits", level.upgrade_price.credits);
            check_non_negative(params, "metal", level.upgrade_price.metal);
            check_non_negative(params, "crystal", level.upgrade_price.crystal);
            check_non_negative(params, "upgrade_duration", level.upgrade_duration);
        }
        if (culture.has_value())
        {
            validate_player_culture_definition(*culture, params);
        }

        for (const resource_ptr<unit_definition>& reference : buildable_units)
        {
            const unit_definition* const unit = player_definition_find_unit(params, reference);
            if (unit == nullptr)
            {
                continue;
            }
            if (unit->build != nullptr)
            {
                player_definition_validate_build_group(params, *unit, unit->build->build_group_id,
                                                       is_playable ? &unit_build_groups : nullptr, "unit_build_group");
                if (unit->build->build_radius.has_value())
                {
                    params.add_error("buildable units cannot have a build_radius");
                }
                for (const unit_tag& tag : unit->tags)
                {
                    for (const unit_limits_scope scope : {unit_limits_scope::planet, unit_limits_scope::star})
                    {
                        if (unit_limits.get(scope).contains(tag.get_name().get_text()))
                        {
                            params.add_error(fmt::format(
                                "buildable_units do not support tags with unit limits. unit={} , tag={} , scope={}",
                                unit->get_name(), tag.get_name().get_text(),
                                scope == unit_limits_scope::planet ? "planet" : "star"));
                        }
                    }
                }
            }
            else
            {
                params.add_error(
                    fmt::format("buildable_units contains a unit that is not buildable : '{}'", unit->get_name()));
            }
            player_definition_validate_unit_in_player(params, *unit, *this);
            player_definition_validate_exotic_factory(params, *unit, *this);
        }

        const bool has_hyperspace_units =
            !starting_units_in_hyperspace.required_units.empty() || !starting_units_in_hyperspace.random_units.empty();
        if (!has_hyperspace_units && starting_units_in_hyperspace_duration.has_value())
        {
            params.add_error("starting_units_in_hyperspace_duration must be zero if there are no "
                             "starting_units_in_hyperspace");
        }
        else if (has_hyperspace_units && !starting_units_in_hyperspace_duration.has_value())
        {
            params.add_error("starting_units_in_hyperspace_duration must be greater than zero if there are "
                             "starting_units_in_hyperspace");
        }

        for (const resource_ptr<unit_definition>& reference : buildable_strikecraft)
        {
            const unit_definition* const unit = player_definition_find_unit(params, reference);
            if (unit == nullptr)
            {
                continue;
            }
            if (unit->strikecraft == nullptr)
            {
                params.add_error(fmt::format("buildable_strikecraft contains a unit that is not a strikecraft : '{}'",
                                             unit->get_name()));
            }
            player_definition_validate_unit_in_player(params, *unit, *this);
        }

        if (!structures.empty() && !structure_builder.has_value())
        {
            params.add_error("structures requires structure_builder");
        }
        if (structure_builder.has_value())
        {
            if (const unit_definition* const ship = player_definition_find_unit(params, structure_builder->ship))
            {
                if (ship->build == nullptr)
                {
                    params.add_error("structure_builder.ship requires build");
                }
                if (!ship->build_structure_ability.has_id())
                {
                    params.add_error("structure_builder.ship requires build_structure_ability");
                }
            }
        }

        for (const resource_ptr<unit_definition>& reference : structures)
        {
            const unit_definition* const unit = player_definition_find_unit(params, reference);
            if (unit == nullptr)
            {
                continue;
            }
            if (unit->structure != nullptr)
            {
                player_definition_validate_build_group(params, *unit, unit->structure->build_group_id,
                                                       is_playable ? &structure_build_groups : nullptr,
                                                       "structure_build_group");
            }
            else
            {
                params.add_error(
                    fmt::format("structures contains a unit that is not a structure : '{}'", unit->get_name()));
            }
            if (unit->build != nullptr)
            {
                if (!unit->build->build_radius.has_value())
                {
                    params.add_error("structures must have a build_radius");
                }
            }
            else
            {
                params.add_error(fmt::format("structures must have build : '{}'", unit->get_name()));
            }
            player_definition_validate_exotic_factory(params, *unit, *this);
            player_definition_validate_unit_in_player(params, *unit, *this);
        }

        for (const resource_ptr<unit_definition>& reference : ability_created_units)
        {
            if (const unit_definition* const unit = player_definition_find_unit(params, reference))
            {
                player_definition_validate_unit_in_player(params, *unit, *this);
            }
        }

        check_non_negative(params, "planet_bombing_recovery_cooldown", planet_bombing_recovery_cooldown);
        check_non_negative(params, "colonize_starting_health_percent", colonize_starting_health_percent);
        check_non_negative(params, "colonize_starting_shield_percent", colonize_starting_shield_percent);

        validate_player_research_definition(params, *this,
                                            params.uniforms != nullptr ? params.uniforms->research.max_tier_count : 0);
        for (const std::optional<research_prerequisites>* each :
             {&find_npc_explore_prerequisites, &wormhole_research, &hyperspace_between_stars_research})
        {
            if (each->has_value())
            {
                (*each)->validate(params);
                validate_research_subjects_in_player(**each, params, *this);
            }
        }

        player_definition_validate_items(params, *this, is_playable);

        if (victory_gui != nullptr)
        {
            for (const std::string& error : validate_player_victory_gui_definition(*victory_gui))
            {
                params.add_error(error);
            }
        }
        if (influence.has_value())
        {
            check_greater_than_zero(params, "reveal_npc_point_costs.size",
                                    static_cast<i64>(influence->reveal_npc_point_costs.size()));
            for (const u32 cost : influence->reveal_npc_point_costs)
            {
                check_non_negative(params, "reveal_npc_point_costs", static_cast<i64>(static_cast<i32>(cost)));
            }
        }
        if (buildable_exotics.has_value())
        {
            for (const auto& [name, exotic] : *buildable_exotics)
            {
                if (!params.uniforms->exotic.find_exotic_type(name).has_value())
                {
                    params.add_error(fmt::format("exotic does not exist in exotic uniforms : {}", name));
                }
            }
        }
        if (garrison.has_value())
        {
            check_non_negative(params, "base_max_supply", static_cast<i64>(garrison->base_max_supply));
        }
        if (phase_resonance.has_value())
        {
            constexpr std::size_t level_count = 5;
            if (phase_resonance->levels.size() != level_count)
            {
                params.add_error(fmt::format("'{}' must be {}", "levels.count", level_count));
            }
            for (const player_phase_resonance_level_definition& level : phase_resonance->levels)
            {
                check_greater_than_zero(params, "point_cost", static_cast<i64>(level.point_cost));
            }
            check_greater_than_zero(params, "base_phase_resonance_bonus_duration",
                                    phase_resonance->base_phase_resonance_bonus_duration);
        }
        if (trade.has_value())
        {
            for (const player_trade_ship_escort_definition& escort : trade->trade_ship_escorts)
            {
                check_definition_id<unit_definition>(params, escort.unit.get_id());
                escort.research_prerequisites.validate(params);
                check_non_negative(params, "construction_time", escort.construction_time);
            }
            for (const player_trade_ship_escort_definition& escort : trade->trade_ship_escorts)
            {
                validate_research_subjects_in_player(escort.research_prerequisites, params, *this);
            }
        }
        if (unity != nullptr)
        {
            validate_player_unity_definition(*unity, params);
        }
        if (max_supply.has_value())
        {
            for (const player_max_supply_level_definition& level : max_supply->levels)
            {
                check_non_negative(params, "max_supply", static_cast<i64>(level.max_supply));
                level.prerequisites.validate(params);
            }
        }
        for (const player_unit_starting_experience_level_definition& level : unit_starting_experience.levels)
        {
            check_non_negative(params, "starting_experience", level.starting_experience);
            level.prerequisites.validate(params);
        }

        player_definition_validate_faction_list(params, faction_buildable_units, buildable_units);
        player_definition_validate_faction_list(params, faction_structures, structures);
        player_definition_validate_faction_list(params, faction_planet_components, planet_components);

        for (const resource_ptr<unit_definition>& each : theme_picker_mesh_preview_units)
        {
            check_definition_id<unit_definition>(params, each.get_id());
        }
    }

    void player_definition::make_checksum(u32& checksum) const
    {
        u32 sum = checksum_text(race.get_name().get_text()) + make_checksum_player_home_planet_definition(home_planet) +
                  make_list_checksum(planet_levels, &player_definition_level_checksum) +
                  make_list_checksum(planet_surveying_levels, &player_definition_surveying_level_checksum);

        sum += make_checksum_spawn_units_definition(starting_units_in_gravity_well) +
               make_checksum_spawn_units_definition(starting_units_in_hyperspace) +
               player_definition_optional_float_checksum(starting_units_in_hyperspace_duration) +
               make_list_checksum(starting_units_in_formations, &make_checksum_spawn_units_definition) +
               make_list_checksum(starting_free_unit_build_kinds, [](const unit_build_kind& kind) {
                   return checksum_text(kind.get_name().get_text());
               });

        if (starting_npc_detection.has_value())
        {
            sum += checksum_bool(starting_npc_detection->all_friendly) +
                   checksum_bool(starting_npc_detection->all_hostile) +
                   player_definition_references_checksum(starting_npc_detection->specific_npcs);
        }

        sum += player_definition_reference_checksum(fleet.get_id()) +
               player_definition_group_ids_checksum(unit_build_groups) +
               player_definition_references_checksum(buildable_units) +
               player_definition_references_checksum(faction_buildable_units) +
               player_definition_references_checksum(buildable_strikecraft) +
               player_definition_group_ids_checksum(structure_build_groups);
        if (structure_builder.has_value())
        {
            sum += player_definition_reference_checksum(structure_builder->ship.get_id()) +
                   checksum_text(structure_builder->special_operation_unit_kind.get_name().get_text());
        }
        sum += player_definition_references_checksum(structures) +
               player_definition_references_checksum(faction_structures) +
               player_definition_references_checksum(ability_created_units);

        sum += make_checksum_unit_limits(unit_limits);
        if (research.has_value())
        {
            sum += velk::make_checksum(research->research_domains[0]) +
                   2 * velk::make_checksum(research->research_domains[1]) +
                   player_definition_references_checksum(research->research_subjects) +
                   player_definition_references_checksum(research->faction_research_subjects) +
                   player_definition_references_checksum(research->starting_research_subjects);
        }

        sum += player_definition_references_checksum(ship_components) +
               player_definition_group_ids_checksum(ship_component_build_groups) +
               player_definition_references_checksum(planet_components) +
               player_definition_references_checksum(faction_planet_components) +
               player_definition_group_ids_checksum(planet_component_build_groups) +
               player_definition_reference_checksum(first_capital_ship_item.get_id());

        sum += make_list_checksum(planet_types, &make_checksum_player_planet_type_definition) +
               player_definition_assets_checksum(default_starting_assets) +
               make_list_checksum(
                   default_starting_exotics,
                   [](const exotic_type_count& each) { return checksum_text(each.exotic_type.id.get_text()); }) +
               player_definition_assets_checksum(asteroid_extraction_rates) +
               fletcher32_of(planet_bombing_recovery_cooldown) + fletcher32_of(colonize_starting_health_percent) +
               fletcher32_of(colonize_starting_shield_percent) +
               fletcher32_of(missing_ship_component_shop_build_time_scalar);

        if (npc != nullptr)
        {
            sum += make_checksum_npc_definition(*npc);
        }
        if (culture.has_value())
        {
            sum += make_checksum_player_culture_definition(*culture);
        }
        if (influence.has_value())
        {
            sum += make_list_checksum(influence->reveal_npc_point_costs, [](u32 cost) { return cost; });
        }
        for (const std::optional<research_prerequisites>* each :
             {&find_npc_explore_prerequisites, &wormhole_research, &hyperspace_between_stars_research})
        {
            if (each->has_value())
            {
                sum += velk::make_checksum(**each);
            }
        }
        if (buildable_exotics.has_value())
        {
            sum += make_list_checksum(*buildable_exotics, [](const auto& entry) {
                return checksum_text(entry.second.exotic_name) + checksum_text(entry.first);
            });
        }
        if (phase_resonance.has_value())
        {
            sum += make_list_checksum(phase_resonance->levels,
                                      [](const player_phase_resonance_level_definition& level) {
                                          return static_cast<u32>(level.point_cost);
                                      }) +
                   fletcher32_of(phase_resonance->base_phase_resonance_bonus_duration);
        }
        if (trade.has_value())
        {
            sum +=
                player_definition_assets_checksum(trade->trade_income_rates) +
                make_list_checksum(trade->trade_ship_escorts,
                                   [](const player_trade_ship_escort_definition& escort) {
                                       return checksum_text(escort.unit.get_id().get_text()) +
                                              checksum_text(escort.special_operation_unit_kind.get_name().get_text()) +
                                              static_cast<u32>(escort.count_per_trade_ship) +
                                              velk::make_checksum(escort.research_prerequisites) +
                                              fletcher32_of(escort.construction_time);
                                   }) +
                player_definition_assets_checksum(trade->trade_ship_death_assets);
        }
        if (max_supply.has_value())
        {
            sum += make_list_checksum(max_supply->levels, [](const player_max_supply_level_definition& level) {
                return static_cast<u32>(level.max_supply) + velk::make_checksum(level.prerequisites);
            });
        }
        sum += make_list_checksum(
            unit_starting_experience.levels, [](const player_unit_starting_experience_level_definition& level) {
                return fletcher32_of(level.starting_experience) + velk::make_checksum(level.prerequisites);
            });
        sum += make_list_checksum(ship_component_shop_units, [](const unit_definition* unit) {
            return player_definition_reference_checksum(unit->get_id());
        });
        checksum += sum;
    }

    const player_planet_level& player_definition::get_planet_level(i32 level) const
    {
        static const player_planet_level no_level;
        if (planet_levels.empty())
        {
            return no_level;
        }
        const std::size_t index = level < 0 ? 0 : static_cast<std::size_t>(level);
        return planet_levels[std::min(index, planet_levels.size() - 1)];
    }

    bool player_definition::has_unit_item(const unit_item_definition& item, bool) const
    {
        const auto lists = [&item](const std::vector<resource_ptr<unit_item_definition>>& items) {
            return std::any_of(items.begin(), items.end(), [&item](const resource_ptr<unit_item_definition>& each) {
                return each.get_id() == item.get_id();
            });
        };
        switch (item.item_type)
        {
        case unit_item_type::ship_component:
            return lists(ship_components);
        case unit_item_type::planet_component:
            return lists(planet_components);
        case unit_item_type::planet_bonus:
            return false;
        case unit_item_type::count:
            break;
        }
        VELK_ASSERT(false);
        return false;
    }

    const unit_definition* player_definition::find_buildable_unit_with_role(ship_role role) const
    {
        const unit_definition* best = nullptr;
        std::size_t best_position = 0;
        for (const resource_ptr<unit_definition>& reference : buildable_units)
        {
            if (!has_definition_id<unit_definition>(reference.get_id()) || reference->build == nullptr)
            {
                continue;
            }
            const auto& roles = reference->ship_roles.roles;
            const auto found = std::find(roles.begin(), roles.end(), role);
            if (found == roles.end())
            {
                continue;
            }
            const auto position = static_cast<std::size_t>(found - roles.begin());
            if (best == nullptr || position < best_position)
            {
                best = reference.get();
                best_position = position;
            }
        }
        return best;
    }

    namespace
    {
        json_schema_property player_schema_capped_array_of(json_schema_property element, i32 max_items)
        {
            json_schema_items items = json_schema_items::from_property(std::move(element));
            items.set_max_items(max_items);
            return json_schema_property::from_items(std::move(items));
        }

        json_schema_property player_schema_non_negative_number()
        {
            json_schema_number_range range;
            range.set_minimum(0.f, false);
            return json_schema_property::from_number_range(range);
        }

        json_schema_property player_schema_object(std::initializer_list<std::pair<const char*, json_schema_type>> keys)
        {
            json_schema_object object;
            for (const auto& [name, type] : keys)
            {
                // Lists in these records hold numbers, or research
                // prerequisite sets under "prerequisites".
                object.add_property(
                    name, type != json_schema_type::array ? json_schema_shorthands::make_type(type)
                          : std::string_view(name) == "prerequisites"
                              ? json_schema_shorthands::make_array_of(json_schema_shorthands::make_ref("prerequisites"))
                              : json_schema_shorthands::make_array_of(
                                    json_schema_shorthands::make_type(json_schema_type::number)));
            }
            return json_schema_property::from_object(std::move(object));
        }

        // A record of levels.
        json_schema_property player_schema_levels(json_schema_property level)
        {
            json_schema_object object;
            object.add_property("levels", json_schema_shorthands::make_array_of(std::move(level)));
            return json_schema_property::from_object(std::move(object));
        }

        json_schema_property player_schema_level(bool with_experience)
        {
            json_schema_object object;
            object.add_property("upgrade_price", json_schema_shorthands::make_ref("asset_values"));
            object.add_property("upgrade_duration", json_schema_shorthands::make_type(json_schema_type::number));
            if (with_experience)
            {
                object.add_property("experience_given_on_bombed_to_neutral",
                                    json_schema_shorthands::make_type(json_schema_type::number));
            }
            return json_schema_property::from_object(std::move(object));
        }

        json_schema_property player_schema_build_group(bool with_slot_type)
        {
            json_schema_object object;
            object.add_property("id", json_schema_shorthands::make_ref("unit_build_group_id"));
            object.add_property("name", json_schema_shorthands::make_ref("localized_text_ptr"));
            object.add_property("column_count", json_schema_shorthands::make_type(json_schema_type::integer));
            if (with_slot_type)
            {
                object.add_property("structure_slot_type", json_schema_shorthands::make_type(json_schema_type::string));
            }
            return json_schema_property::from_object(std::move(object));
        }

        json_schema_property player_schema_unit_limits()
        {
            json_schema_object object;
            for (const char* scope : {"global", "star", "planet"})
            {
                json_schema_object limit;
                limit.add_property("tag", json_schema_shorthands::make_ref("unit_tag"));
                limit.add_property("unit_limit", json_schema_shorthands::make_type(json_schema_type::integer));
                object.add_property(
                    scope, json_schema_shorthands::make_array_of(json_schema_property::from_object(std::move(limit))));
            }
            return json_schema_property::from_object(std::move(object));
        }
    } // namespace

    json_schema make_json_schema_player_definition()
    {
        json_schema schema;
        schema.set_title("Players");
        schema.set_description("");

        for (const char* name : {"ability_definition_ptr",
                                 "action_data_source_definition_ptr",
                                 "brush_ptr",
                                 "buff_definition_ptr",
                                 "exotic_type",
                                 "file_texture_animation_ptr",
                                 "localized_text_ptr",
                                 "mesh_ptr",
                                 "npc_reward_definition_ptr",
                                 "npc_tags",
                                 "particle_effect_definition_ptr",
                                 "planet_type",
                                 "planet_type_name",
                                 "player_color_group_ptr",
                                 "player_definition_ptr",
                                 "player_icon_ptr",
                                 "player_portrait_ptr",
                                 "research_field_id",
                                 "research_subject_definition_ptr",
                                 "skybox_ptr",
                                 "sound_ptr",
                                 "special_operation_unit_kind",
                                 "strikecraft_types",
                                 "unit_build_group_id",
                                 "unit_build_kind_name",
                                 "unit_definition_ptr",
                                 "unit_item_build_group_id",
                                 "unit_item_definition_ptr",
                                 "unit_mutation_name",
                                 "unit_tag",
                                 "weapon_tag"})
        {
            schema.add_def(name, json_schema_shorthands::make_type(json_schema_type::string));
        }
        schema.add_def("prerequisites", make_json_schema_research_prerequisites_set());
        schema.add_def("weapon_tag_set", json_schema_shorthands::make_array_of(
                                             json_schema_shorthands::make_type(json_schema_type::string)));
        schema.add_def("exotic_type_count_vector",
                       player_schema_capped_array_of(make_json_schema_exotic_type_count(), 10));
        schema.add_def(
            "player_planet_type_definition_array",
            player_schema_capped_array_of(json_schema_shorthands::make_ref("player_planet_type_definition"), 50));
        schema.add_def("asset_values", make_json_schema_asset_values());
        schema.add_def("research_prerequisites", make_json_schema_research_prerequisites());
        schema.add_def("spawn_units_definition", make_json_schema_spawn_units_definition());
        schema.add_def("player_unity_definition", make_json_schema_player_unity_definition());
        schema.add_def("player_unit_build_group_definition", player_schema_build_group(false));
        schema.add_def("player_unit_item_build_group_definition", player_schema_build_group(false));
        schema.add_def("player_structure_build_group_definition", player_schema_build_group(true));
        schema.add_def("player_influence_definition",
                       player_schema_object({{"reveal_npc_point_costs", json_schema_type::array}}));
        schema.add_def("player_max_supply_level_definition",
                       player_schema_object(
                           {{"max_supply", json_schema_type::integer}, {"prerequisites", json_schema_type::array}}));
        schema.add_def("player_max_supply_definition",
                       player_schema_levels(json_schema_shorthands::make_ref("player_max_supply_level_definition")));
        schema.add_def("player_unit_starting_experience_level_definition",
                       player_schema_object({{"starting_experience", json_schema_type::number},
                                             {"prerequisites", json_schema_type::array}}));
        schema.add_def(
            "player_unit_starting_experience_definition",
            player_schema_levels(json_schema_shorthands::make_ref("player_unit_starting_experience_level_definition")));
        schema.add_def("player_planet_type_definition",
                       player_schema_object({{"planet_type", json_schema_type::string},
                                             {"can_ever_be_colonized", json_schema_type::boolean}}));
        // Records whose keys their own subsystems describe.
        for (const char* name : {"player_exotic_build_definitions", "player_garrison_definition",
                                 "player_trade_definition", "player_ai_definition", "player_gui_definition",
                                 "player_sounds_definition", "planet_elevators_definition", "localized_text_group"})
        {
            schema.add_def(name, json_schema_shorthands::make_empty_object());
        }
        schema.add_def("player_victory_gui_definition", make_json_schema_player_victory_definition());

        schema.add_property("version", json_schema_shorthands::make_type(json_schema_type::integer));
        schema.add_property_with_description_and_required(
            "race", json_schema_shorthands::make_type(json_schema_type::string), "", true);
        schema.add_property_with_description_and_required(
            "home_planet",
            player_schema_object({{"starting_is_colonized", json_schema_type::boolean},
                                  {"starting_militia_supply", json_schema_type::integer}}),
            "", true);
        schema.add_property("planet_levels", json_schema_shorthands::make_array_of(player_schema_level(true)));
        schema.add_property("planet_surveying_levels",
                            json_schema_shorthands::make_array_of(player_schema_level(false)));
        schema.add_property("starting_units_in_gravity_well",
                            json_schema_shorthands::make_ref("spawn_units_definition"));
        schema.add_property("starting_units_in_hyperspace", json_schema_shorthands::make_ref("spawn_units_definition"));
        schema.add_property("starting_units_in_hyperspace_duration", player_schema_non_negative_number());
        schema.add_property(
            "starting_units_in_formations",
            json_schema_shorthands::make_array_of(json_schema_shorthands::make_ref("spawn_units_definition")));
        schema.add_property(
            "starting_free_unit_build_kinds",
            json_schema_shorthands::make_array_of(json_schema_shorthands::make_ref("unit_build_kind_name")));
        {
            json_schema_object selection;
            selection.add_property("all_friendly", json_schema_shorthands::make_type(json_schema_type::boolean));
            selection.add_property("all_hostile", json_schema_shorthands::make_type(json_schema_type::boolean));
            selection.add_property("specific_npcs", json_schema_shorthands::make_array_of(
                                                        json_schema_shorthands::make_ref("player_definition_ptr")));
            schema.add_property_with_description_and_required(
                "starting_npc_detection", json_schema_property::from_object(std::move(selection)), "", false);
        }
        schema.add_property("fleet", json_schema_shorthands::make_ref("unit_definition_ptr"));
        schema.add_property("fleet_name_group", json_schema_shorthands::make_type(json_schema_type::string));
        for (const char* name : {"unit_build_groups", "ship_component_build_groups", "planet_component_build_groups"})
        {
            schema.add_property(name, json_schema_shorthands::make_array_of(
                                          json_schema_shorthands::make_ref("player_unit_build_group_definition")));
        }
        schema.add_property("structure_build_groups",
                            json_schema_shorthands::make_array_of(
                                json_schema_shorthands::make_ref("player_structure_build_group_definition")));
        for (const char* name :
             {"buildable_units", "faction_buildable_units", "buildable_strikecraft", "structures", "faction_structures",
              "ability_created_structures", "ability_created_units", "theme_picker_mesh_preview_units"})
        {
            schema.add_property(
                name, json_schema_shorthands::make_array_of(json_schema_shorthands::make_ref("unit_definition_ptr")));
        }
        {
            json_schema_object builder;
            builder.add_property("ship", json_schema_shorthands::make_ref("unit_definition_ptr"));
            builder.add_property("special_operation_unit_kind",
                                 json_schema_shorthands::make_ref("special_operation_unit_kind"));
            schema.add_property("structure_builder", json_schema_property::from_object(std::move(builder)));
        }
        schema.add_property_with_description_and_required("unit_limits", player_schema_unit_limits(), "", true);
        {
            json_schema_object research;
            for (const char* name : {"research_subjects", "faction_research_subjects", "starting_research_subjects"})
            {
                research.add_property(name, json_schema_shorthands::make_array_of(
                                                json_schema_shorthands::make_ref("research_subject_definition_ptr")));
            }
            schema.add_property("research", json_schema_property::from_object(std::move(research)));
        }
        for (const char* name : {"ship_components", "planet_components", "faction_planet_components"})
        {
            schema.add_property(name, json_schema_shorthands::make_array_of(
                                          json_schema_shorthands::make_ref("unit_item_definition_ptr")));
        }
        schema.add_property("first_capital_ship_item", json_schema_shorthands::make_ref("unit_item_definition_ptr"));
        schema.add_property("planet_types", json_schema_shorthands::make_ref("player_planet_type_definition_array"));
        schema.add_property("default_starting_assets", json_schema_shorthands::make_ref("asset_values"));
        schema.add_property("asteroid_extraction_rates", json_schema_shorthands::make_ref("asset_values"));
        schema.add_property("default_starting_exotics", json_schema_shorthands::make_ref("exotic_type_count_vector"));
        for (const char* name : {"planet_bombing_recovery_cooldown", "colonize_starting_health_percent",
                                 "colonize_starting_shield_percent", "missing_ship_component_shop_build_time_scalar"})
        {
            schema.add_property(name, player_schema_non_negative_number());
        }
        schema.add_property("npc", json_schema_shorthands::make_empty_object());
        schema.add_property("culture", json_schema_shorthands::make_empty_object());
        schema.add_property("influence", json_schema_shorthands::make_ref("player_influence_definition"));
        schema.add_property("find_npc_explore_prerequisites",
                            json_schema_shorthands::make_array_of(json_schema_shorthands::make_ref("prerequisites")));
        schema.add_property_with_description(
            "wormhole_research",
            json_schema_shorthands::make_array_of(json_schema_shorthands::make_ref("prerequisites")),
            "research required to travel through wormholes");
        schema.add_property_with_description(
            "hyperspace_between_stars_research",
            json_schema_shorthands::make_array_of(json_schema_shorthands::make_ref("prerequisites")),
            "research required to travel between stars");
        schema.add_property("buildable_exotics", json_schema_shorthands::make_array_of(json_schema_shorthands::make_ref(
                                                     "player_exotic_build_definitions")));
        schema.add_property("garrison", json_schema_shorthands::make_ref("player_garrison_definition"));
        {
            json_schema_object resonance;
            resonance.add_property("levels", json_schema_shorthands::make_array_of(
                                                 player_schema_object({{"point_cost", json_schema_type::integer}})));
            resonance.add_property("base_phase_resonance_bonus_duration",
                                   json_schema_shorthands::make_type(json_schema_type::number));
            schema.add_property("phase_resonance", json_schema_property::from_object(std::move(resonance)));
        }
        schema.add_property("trade", json_schema_shorthands::make_ref("player_trade_definition"));
        schema.add_property("unity", json_schema_shorthands::make_ref("player_unity_definition"));
        schema.add_property("max_supply", json_schema_shorthands::make_ref("player_max_supply_definition"));
        schema.add_property("unit_starting_experience",
                            json_schema_shorthands::make_ref("player_unit_starting_experience_definition"));
        schema.add_property("ai", json_schema_shorthands::make_ref("player_ai_definition"));
        schema.add_property("gui", json_schema_shorthands::make_ref("player_gui_definition"));
        schema.add_property("unit_names", json_schema_shorthands::make_array_of(
                                              json_schema_shorthands::make_ref("localized_text_group")));
        schema.add_property("victory_gui", json_schema_shorthands::make_ref("player_victory_gui_definition"));
        schema.add_property("sounds", json_schema_shorthands::make_ref("player_sounds_definition"));
        schema.add_property("planet_elevators", json_schema_shorthands::make_ref("planet_elevators_definition"));
        schema.add_property("theme_picker_skybox", json_schema_shorthands::make_ref("skybox_ptr"));
        return schema;
    }
} // namespace velk
