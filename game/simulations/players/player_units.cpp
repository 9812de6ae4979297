#include "game/simulations/players/player_units.h"

#include "engine/collections/collection_functions.h"
#include "engine/debugging/profile_zone.h"
#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_events.h"
#include "game/simulations/players/units/player_supply_definitions.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace
    {
        // Neither a planet nor a structure built on one.
        bool is_detached_from_planet(const unit& owned)
        {
            return !owned.is_planet() && (!owned.is_structure() || owned.is_pseudo_structure());
        }

        // A unit that belongs to a special operation is listed but never counted.
        bool is_counted_special_operation_unit(const unit& owned)
        {
            const special_operation_unit_data* data = owned.get_special_operation_unit_data();
            return data != nullptr && data->get_kind_index().has_value();
        }

        void player_units_append_unique_index(std::vector<u64>& indices, u64 index)
        {
            if (std::find(indices.begin(), indices.end(), index) == indices.end())
            {
                indices.push_back(index);
            }
        }

        std::optional<u64> player_units_planet_type_index(const unit& planet)
        {
            const planet_definition* definition = planet.get_definition()->planet.get();
            if (definition == nullptr)
            {
                return std::nullopt;
            }
            return definition->planet_type.get_uniforms_index();
        }
    } // namespace

    player_units::~player_units()
    {
        VELK_ASSERT(_all_units.empty());
        VELK_ASSERT(_planets.empty());
        VELK_ASSERT(_ships.empty());
        VELK_ASSERT(_used_supply == 0);
        VELK_ASSERT(_used_supply_in_future == 0);
        VELK_ASSERT(_unit_counts_by_def.empty());
        VELK_ASSERT(_total_ship_count == 0);
        VELK_ASSERT(_total_structure_count == 0);
        for (const u64 count : _unit_counts_by_build_kind)
        {
            VELK_ASSERT(count == 0);
        }
        for (const u64 count : _unit_counts_by_tag)
        {
            VELK_ASSERT(count == 0);
        }
    }

    void player_units::add_unit(simulation& simulation, unit& owned)
    {
        VELK_ASSERT(owned.get_owner_player() == _this_player);
        const unit_definition& definition = *owned.get_definition();
        const bool has_items = owned.get_items() != nullptr;
        if (definition.rally_point == nullptr && !owned.is_fleet())
        {
            _all_units.push_back(&owned);
        }
        if (has_items)
        {
            _all_units_with_items.push_back(&owned);
        }
        if (owned.is_planet())
        {
            _planets.push_back(&owned);
            const std::optional<u64> type_index = player_units_planet_type_index(owned);
            if (VELK_CHECK(type_index.has_value()))
            {
                player_units_append_unique_index(_planet_type_uniform_indices, *type_index);
            }
            raise_player_planets_changed(simulation, *_this_player);
        }
        if (!definition.ship_roles.roles.empty())
        {
            _ships.push_back(&owned);
            if (has_items)
            {
                _ships_with_components.push_back(&owned);
            }
        }
        if (definition.target_filter_unit_type == target_filter_unit_type::starbase)
        {
            _starbases.push_back(&owned);
        }
        if (owned.get_unit_factory() != nullptr && is_detached_from_planet(owned) && !owned.is_planet())
        {
            // Registering functional factories with the player's fleets
            // comes with the fleets.
            _unit_factories.push_back(&owned);
        }
        if (owned.get_exotic_factory() != nullptr)
        {
            _exotic_factories.push_back(&owned);
            raise_player_exotic_factories_changed(simulation, *_this_player);
        }
        if (!owned.get_health().is_dead() && !is_counted_special_operation_unit(owned))
        {
            add_unit_counts(definition, false);
        }
        if (is_detached_from_planet(owned))
        {
            if (definition.passive_income != nullptr)
            {
                _detached_from_planet_passive_income_units.push_back(&owned);
            }
            if (has_items || definition.research_provider != nullptr)
            {
                _detached_from_planet_research_providers.push_back(&owned);
            }
            if (definition.culture_provider != nullptr)
            {
                _detached_from_planet_culture_providers.push_back(&owned);
            }
            if (has_items || definition.unity_provider != nullptr)
            {
                _detached_from_planet_unity_providers.push_back(&owned);
            }
            if (owned.get_trade_port_data() != nullptr)
            {
                _detached_from_planet_trade_ports.push_back(&owned);
            }
        }
        if (owned.get_trade_port_data() != nullptr)
        {
            _all_trade_ports.push_back(&owned);
        }
        if (is_counted_special_operation_unit(owned))
        {
            _special_operation_units.push_back(&owned);
        }
        if (!owned.is_planet() && (definition.ruler_ship != nullptr || has_items))
        {
            _potential_ruler_ships.push_back(&owned);
            update_ruler_ships(simulation);
        }
        update_unity_after_change(simulation, owned);
        // The item modifier sources, the automation's units, research points
        // and buffs, the computer player's lists, garrisons, trade and
        // influence follow with their subsystems.
    }

    void player_units::remove_owned_unit(simulation& simulation, unit& owned)
    {
        VELK_ASSERT(owned.get_owner_player() == _this_player);
        const unit_definition& definition = *owned.get_definition();
        const bool has_items = owned.get_items() != nullptr;
        _this_player->home_planet.on_unit_left_player(owned);
        if (definition.rally_point == nullptr && !owned.is_fleet())
        {
            const profile_zone zone("find_and_erase");
            remove_value(_all_units, &owned);
        }
        if (has_items)
        {
            remove_value(_all_units_with_items, &owned);
        }
        if (owned.is_planet())
        {
            remove_value(_planets, &owned);
            _planet_type_uniform_indices.clear();
            for (const unit* planet : _planets)
            {
                if (const std::optional<u64> type_index = player_units_planet_type_index(*planet))
                {
                    player_units_append_unique_index(_planet_type_uniform_indices, *type_index);
                }
            }
            raise_player_planets_changed(simulation, *_this_player);
            player_ai& ai = _this_player->ai;
            if (!ai.add_planet_invulnerable_starbase_item_start_tick.has_value())
            {
                const f64 delay = simulation.get_random_stream().next_double(1.0, 20.0);
                ai.add_planet_invulnerable_starbase_item_start_tick = simulation_tick(
                    simulation.get_current_tick().value() + static_cast<u32>(std::ceil(delay * 5999.9995)));
            }
        }
        if (!definition.ship_roles.roles.empty())
        {
            remove_value(_ships, &owned);
            if (has_items)
            {
                remove_value(_ships_with_components, &owned);
            }
        }
        if (definition.target_filter_unit_type == target_filter_unit_type::starbase)
        {
            remove_value(_starbases, &owned);
        }
        if (owned.get_unit_factory() != nullptr && is_detached_from_planet(owned) && !owned.is_planet())
        {
            remove_value(_unit_factories, &owned);
        }
        if (owned.get_exotic_factory() != nullptr)
        {
            remove_value(_exotic_factories, &owned);
            raise_player_exotic_factories_changed(simulation, *_this_player);
        }
        if (!owned.get_health().is_dead() && !is_counted_special_operation_unit(owned))
        {
            remove_unit_counts(definition, false);
        }
        if (is_detached_from_planet(owned))
        {
            if (definition.passive_income != nullptr)
            {
                remove_value(_detached_from_planet_passive_income_units, &owned);
            }
            if (has_items || definition.research_provider != nullptr)
            {
                remove_value(_detached_from_planet_research_providers, &owned);
            }
            if (definition.culture_provider != nullptr)
            {
                remove_value(_detached_from_planet_culture_providers, &owned);
            }
            if (has_items || definition.unity_provider != nullptr)
            {
                remove_value(_detached_from_planet_unity_providers, &owned);
            }
            if (owned.get_trade_port_data() != nullptr)
            {
                remove_value(_detached_from_planet_trade_ports, &owned);
            }
        }
        if (owned.get_trade_port_data() != nullptr)
        {
            remove_value(_all_trade_ports, &owned);
        }
        if (is_counted_special_operation_unit(owned))
        {
            remove_value(_special_operation_units, &owned);
        }
        if (!owned.is_planet() && (definition.ruler_ship != nullptr || has_items))
        {
            remove_value(_potential_ruler_ships, &owned);
            update_ruler_ships(simulation);
        }
        if (try_remove_value(_temporary_ruler_ships, &owned))
        {
            update_ruler_ships(simulation);
        }
        update_unity_after_change(simulation, owned);
    }

    void player_units::update_unity_after_change(simulation& simulation, const unit& changed)
    {
        const unit_definition& definition = *changed.get_definition();
        if (_this_player->get_definition()->unity != nullptr &&
            (changed.is_planet() || changed.get_items() != nullptr || definition.unity_provider != nullptr))
        {
            _this_player->unity.update_unity_points(simulation, *_this_player);
        }
    }

    void player_units::add_unit_counts(const unit_definition& definition, bool in_future)
    {
        if (definition.build != nullptr && definition.build->supply_cost > 0)
        {
            _used_supply_in_future += definition.build->supply_cost;
            if (!in_future)
            {
                _used_supply += definition.build->supply_cost;
                _highest_used_supply = std::max(_highest_used_supply, _used_supply);
                update_used_supply_percentage();
            }
        }
        for (const unit_tag& tag : definition.tags)
        {
            const std::optional<u64> index = tag.get_uniforms_index();
            if (VELK_CHECK(index.has_value() && *index < player_unit_tag_slot_count))
            {
                ++_unit_counts_by_tag[static_cast<std::size_t>(*index)];
            }
        }
        ++_unit_counts_by_def[definition.get_index().value()];
        if (definition.build != nullptr)
        {
            // Validation reports a build kind that is unset or past the
            // counted slots; such a unit is left out of the slots.
            const std::optional<u64> index = definition.build->build_kind.get_uniforms_index();
            if (index.has_value() && *index < player_build_kind_slot_count)
            {
                ++_unit_counts_by_build_kind[static_cast<std::size_t>(*index)];
            }
        }
        if (!definition.ship_roles.roles.empty())
        {
            ++_total_ship_count;
        }
        if (definition.structure != nullptr)
        {
            ++_total_structure_count;
        }
    }

    void player_units::remove_unit_counts(const unit_definition& definition, bool in_future)
    {
        if (definition.build != nullptr && definition.build->supply_cost > 0)
        {
            _used_supply_in_future -= definition.build->supply_cost;
            if (!in_future)
            {
                _used_supply -= definition.build->supply_cost;
                update_used_supply_percentage();
            }
        }
        for (const unit_tag& tag : definition.tags)
        {
            const std::optional<u64> index = tag.get_uniforms_index();
            if (VELK_CHECK(index.has_value() && *index < player_unit_tag_slot_count) &&
                VELK_CHECK(_unit_counts_by_tag[static_cast<std::size_t>(*index)] > 0))
            {
                --_unit_counts_by_tag[static_cast<std::size_t>(*index)];
            }
        }
        const auto found = _unit_counts_by_def.find(definition.get_index().value());
        if (VELK_CHECK(found != _unit_counts_by_def.end() && found->second > 0))
        {
            if (--found->second == 0)
            {
                _unit_counts_by_def.erase(found);
            }
        }
        if (definition.build != nullptr)
        {
            const std::optional<u64> index = definition.build->build_kind.get_uniforms_index();
            if (index.has_value() && *index < player_build_kind_slot_count &&
                VELK_CHECK(_unit_counts_by_build_kind[static_cast<std::size_t>(*index)] > 0))
            {
                --_unit_counts_by_build_kind[static_cast<std::size_t>(*index)];
            }
        }
        if (!definition.ship_roles.roles.empty() && VELK_CHECK(_total_ship_count > 0))
        {
            --_total_ship_count;
        }
        if (definition.structure != nullptr && VELK_CHECK(_total_structure_count > 0))
        {
            --_total_structure_count;
        }
    }

    u64 player_units::get_unit_count_of_definition(const unit_definition& definition) const
    {
        const auto found = _unit_counts_by_def.find(definition.get_index().value());
        return found != _unit_counts_by_def.end() ? found->second : 0;
    }

    void player_units::update_ruler_ships(simulation& simulation)
    {
        const bool was_empty = _alive_ruler_ships.empty();
        _alive_ruler_ships.clear();
        for (unit* ship : _temporary_ruler_ships)
        {
            if (!ship->get_health().is_dead() && !contains(_alive_ruler_ships, ship))
            {
                _alive_ruler_ships.push_back(ship);
            }
        }
        for (unit* ship : _potential_ruler_ships)
        {
            if (!ship->get_health().is_dead() && ship->is_ruler_ship() && !contains(_alive_ruler_ships, ship))
            {
                _alive_ruler_ships.push_back(ship);
            }
        }
        if (was_empty && !_alive_ruler_ships.empty())
        {
            raise_player_added_first_ruler_ship(simulation, *_this_player, *_alive_ruler_ships.front());
        }
    }

    void player_units::add_temporary_ruler_ship(simulation& simulation, unit& ship)
    {
        if (!contains(_temporary_ruler_ships, &ship))
        {
            _temporary_ruler_ships.push_back(&ship);
        }
        update_ruler_ships(simulation);
    }
} // namespace velk
