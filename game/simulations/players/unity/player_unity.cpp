#include "game/simulations/players/unity/player_unity.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/unity/player_unity_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/providers/unit_unity_provider_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        // Points from a definition's list as the snapshots hold them.
        i32 player_unity_points_to_i32(u64 points)
        {
            return static_cast<i32>(std::min<u64>(points, static_cast<u64>(std::numeric_limits<i32>::max())));
        }

        // A structure of the planet that gives unity: owned by the planet's
        // owner, with items or a unity provider, operational (or, counting
        // the future, still being built).
        bool is_player_unity_planet_source(const unit& structure, const player* planet_owner, bool in_future)
        {
            if (structure.get_owner_player() != planet_owner ||
                (structure.get_items() == nullptr && structure.get_definition()->unity_provider == nullptr))
            {
                return false;
            }
            const u32 status = structure.get_operational_status(false);
            return status == 1 || (in_future && status == 2);
        }
    } // namespace

    u8 player_unity_ability_levels::get_level(u64 ability_index) const
    {
        VELK_ASSERT(ability_index < slot_count);
        return ability_index < slot_count ? ability_levels[ability_index] : no_level;
    }

    void serialize(serializer& s, player_unity_ability_levels& levels)
    {
        serialize(s, "ability_levels", levels.ability_levels);
        serialize(s, "total_used_unity_points", levels.total_used_unity_points);
    }

    unity_mana_cost_query::unity_mana_cost_query(const player& owner, f32 evaluated_cost)
        : amount_to_consume(
              owner.options.is_enabled(player_option::infinite_unity_mana) ? 0.f : std::max(0.f, evaluated_cost)),
          current_mana(owner.unity.current_mana)
    {
    }

    simulation_query_status unity_mana_cost_query::get_status() const
    {
        return current_mana >= amount_to_consume ? simulation_query_status_type::ok
                                                 : simulation_query_status_type::insufficient_unity_mana;
    }

    void player_unity::create_abilities(simulation& simulation, player& owner)
    {
        const player_unity_definition* const definition = owner.get_definition()->unity.get();
        if (definition == nullptr)
        {
            return;
        }
        if (owner.home_planet.get_home_planet() != nullptr)
        {
            for (const resource_ptr<ability_definition>& listed : definition->abilities)
            {
                // A reference that names no definition was reported when the
                // definitions were checked; the slots after it stay empty so
                // that every ability keeps its slot.
                if (!has_definition_id<ability_definition>(listed.get_id()))
                {
                    break;
                }
                VELK_ASSERT(owner.unity_abilities.size() < player_unity_definition::max_ability_count);
                ability* const created = simulation.get_abilities().create_ability(*listed.get());
                VELK_ASSERT(created != nullptr);
                if (created != nullptr)
                {
                    owner.unity_abilities.push_back(created);
                }
            }
        }
        else
        {
            VELK_LOG("WARNING: no intitial home planet exists for '{}'. No unity abilities will be created.",
                     owner.to_string());
        }
        update_mana_limits(owner);
        current_mana = max_mana;
    }

    player_unity::unity_points player_unity::compute_unity_points(const player& owner, bool in_future) const
    {
        unity_points points;
        const modifier_values empire = owner.modifiers.get_unity_points_modifier_values(in_future);
        points.empire = std::max(0.f, empire.additive * empire.get_scalar_factor());
        for (const unit* planet : owner.units.get_planets())
        {
            const planet_data* const data = planet->get_planet_data();
            if (data == nullptr)
            {
                continue;
            }
            f32 structure_points = 0.f;
            for (const unit* structure : data->structures)
            {
                if (is_player_unity_planet_source(*structure, planet->get_owner_player(), in_future))
                {
                    structure_points += get_provided_unity_points(*structure);
                }
            }
            const modifier_values planet_values =
                data->get_modifier_value_sources(planet_modifier_type::unity_points, in_future).get_total();
            points.planets += std::max(0.f, planet_values.apply(structure_points));
        }
        for (const unit* provider : owner.units.get_detached_unity_providers())
        {
            const unit_build_data* const build = provider->get_build_data();
            if (build != nullptr && build->get_build_percentage() < 1.f)
            {
                continue;
            }
            points.detached += get_provided_unity_points(*provider);
        }
        return points;
    }

    void player_unity::update_unity_points(simulation& simulation, player& owner)
    {
        const auto total = [](const unity_points& points) {
            return static_cast<i32>(std::floor(points.empire + points.planets + points.detached));
        };
        current_total_unity_points = total(compute_unity_points(owner, false));
        future_total_unity_points = total(compute_unity_points(owner, true));
        bool was_popped = false;
        while (!ability_level_stack.empty() &&
               ability_level_stack.back().total_used_unity_points > current_total_unity_points)
        {
            ability_level_stack.pop_back();
            was_popped = true;
        }
        if (was_popped)
        {
            refresh_ability_levels(simulation, owner);
        }
    }

    ability* player_unity::find_ability(const player& owner, u64 slot)
    {
        return slot < owner.unity_abilities.size() ? owner.unity_abilities[slot] : nullptr;
    }

    std::optional<u8> player_unity::get_slot_level(u64 slot) const
    {
        if (ability_level_stack.empty() || slot >= player_unity_ability_levels::slot_count)
        {
            return std::nullopt;
        }
        const u8 level = ability_level_stack.back().get_level(slot);
        return level == player_unity_ability_levels::no_level ? std::nullopt : std::optional<u8>(level);
    }

    std::optional<u8> player_unity::get_unity_level(const player& owner, const ability& unity_ability) const
    {
        VELK_ASSERT(unity_ability.get_definition()->level_source == ability_level_source::unity_ability_level);
        const player_unity_definition* const definition = owner.get_definition()->unity.get();
        if (!VELK_CHECK(definition != nullptr))
        {
            return std::nullopt;
        }
        const std::optional<u64> slot = definition->find_ability_slot(*unity_ability.get_definition());
        return slot.has_value() ? get_slot_level(*slot) : std::nullopt;
    }

    void player_unity::refresh_ability_levels(simulation& simulation, player& owner) const
    {
        for (ability* each : owner.unity_abilities)
        {
            const std::optional<u8> level = get_unity_level(owner, *each);
            each->set_level(simulation, level.value_or(ability::no_level));
        }
    }

    void player_unity::increase_ability_level(simulation& simulation, player& owner, u64 slot)
    {
        VELK_ASSERT(slot < player_unity_ability_levels::slot_count);
        if (slot >= player_unity_ability_levels::slot_count)
        {
            return;
        }
        player_unity_ability_levels levels;
        if (!ability_level_stack.empty())
        {
            levels.ability_levels = ability_level_stack.back().ability_levels;
        }
        u8& level = levels.ability_levels[slot];
        level = level == player_unity_ability_levels::no_level ? u8{0} : static_cast<u8>(level + 1);
        VELK_ASSERT(level != player_unity_ability_levels::no_level);
        i64 total = 0;
        for (u64 each = 0; each < player_unity_ability_levels::slot_count; ++each)
        {
            const ability* const held = find_ability(owner, each);
            const u8 held_level = levels.ability_levels[each];
            if (held == nullptr || held_level == player_unity_ability_levels::no_level)
            {
                continue;
            }
            const std::vector<u64>& required = held->get_definition()->total_required_unity_points;
            if (held_level < required.size())
            {
                total += player_unity_points_to_i32(required[held_level]);
            }
        }
        levels.total_used_unity_points = static_cast<i32>(std::min<i64>(total, std::numeric_limits<i32>::max()));
        ability_level_stack.push_back(levels);
        if (ability* const increased = find_ability(owner, slot))
        {
            increased->set_level(simulation, get_unity_level(owner, *increased).value_or(ability::no_level));
        }
    }

    void player_unity::update_mana_limits(const player& owner)
    {
        const player_unity_definition* const definition = owner.get_definition()->unity.get();
        const f32 base_max = definition != nullptr ? definition->base_max_mana : 0.f;
        const f32 base_rate = definition != nullptr ? definition->base_mana_restore_rate : 0.f;
        max_mana = std::max(0.f, owner.modifiers.unity_max_mana_points_values.apply(base_max));
        mana_restore_rate = std::max(0.f, owner.modifiers.unity_mana_restore_rate_values.apply(base_rate));
    }

    void player_unity::add_mana(f32 amount)
    {
        VELK_ASSERT(amount > 0.f);
        current_mana = std::clamp(current_mana + amount, 0.f, max_mana);
    }

    void player_unity::consume_mana(const unity_mana_cost_query& query)
    {
        VELK_ASSERT(query.is_ok());
        VELK_ASSERT(query.amount_to_consume <= current_mana);
        current_mana = std::max(current_mana - query.amount_to_consume, 0.f);
    }

    void player_unity::restore_mana(f32 interval_seconds)
    {
        if (current_mana >= max_mana)
        {
            current_mana = max_mana;
        }
        else
        {
            current_mana = std::min(current_mana + interval_seconds * mana_restore_rate, max_mana);
        }
    }

    void serialize(serializer& s, player_unity& unity)
    {
        serialize(s, "current_total_unity_points", unity.current_total_unity_points);
        serialize(s, "future_total_unity_points", unity.future_total_unity_points);
        serialize_vector(s, "unity_ability_level_stack", unity.ability_level_stack, {}, player_unity::max_stack_size);
        serialize_finite(s, "max_mana", unity.max_mana);
        serialize_finite(s, "current_mana", unity.current_mana);
        serialize_finite(s, "mana_restore_rate", unity.mana_restore_rate);
    }

    u32 make_checksum(const player_unity& unity)
    {
        u32 stack = 0;
        u32 position = 1;
        for (const player_unity_ability_levels& levels : unity.ability_level_stack)
        {
            u32 snapshot = 0;
            for (u32 j = 0; j < levels.ability_levels.size(); ++j)
            {
                const u32 level = levels.ability_levels[j];
                snapshot += (level == 0 ? 1u : level) * (j + 1);
            }
            snapshot += static_cast<u32>(levels.total_used_unity_points);
            stack += (snapshot == 0 ? 1u : snapshot) * position;
            ++position;
        }
        return static_cast<u32>(unity.current_total_unity_points) + static_cast<u32>(unity.future_total_unity_points) +
               stack + fletcher32_of(unity.current_mana) + fletcher32_of(unity.max_mana) +
               fletcher32_of(unity.mana_restore_rate);
    }

    can_increase_player_unity_ability_level_query::can_increase_player_unity_ability_level_query(const player& owner,
                                                                                                 u64 slot)
    {
        player_unity_exists = owner.get_definition()->unity != nullptr;
        if (!player_unity_exists)
        {
            return;
        }
        const player_unity& unity = owner.unity;
        unity_ability = player_unity::find_ability(owner, slot);
        available_unity_points = static_cast<i64>(unity.current_total_unity_points) -
                                 (unity.ability_level_stack.empty()
                                      ? 0
                                      : static_cast<i64>(unity.ability_level_stack.back().total_used_unity_points));
        if (unity_ability != nullptr)
        {
            // A level without a stated requirement cannot be bought.
            const std::vector<u64>& required = unity_ability->get_definition()->total_required_unity_points;
            if (!required.empty())
            {
                max_buyable_level = static_cast<u8>(std::min<u64>(unity_ability->get_max_level(), required.size() - 1));
            }
        }
        if (owner.options.is_enabled(player_option::infinite_unity_points))
        {
            required_unity_points = 0;
            available_unity_points = unity.current_total_unity_points;
            return;
        }
        if (unity_ability == nullptr || !max_buyable_level.has_value())
        {
            return;
        }
        const std::vector<u64>& required = unity_ability->get_definition()->total_required_unity_points;
        const std::optional<u8> level =
            unity_ability->has_level() ? std::optional<u8>(unity_ability->get_level()) : std::nullopt;
        if (!level.has_value())
        {
            required_unity_points = player_unity_points_to_i32(required[0]);
        }
        else if (*level < *max_buyable_level)
        {
            required_unity_points = static_cast<i64>(player_unity_points_to_i32(required[*level + 1u])) -
                                    player_unity_points_to_i32(required[*level]);
        }
    }

    simulation_query_status can_increase_player_unity_ability_level_query::get_status() const
    {
        if (!player_unity_exists)
        {
            return simulation_query_status_type::player_unity_does_not_exist;
        }
        if (unity_ability == nullptr)
        {
            return simulation_query_status_type::player_unity_ability_does_not_exist;
        }
        if (!max_buyable_level.has_value() ||
            (unity_ability->has_level() && unity_ability->get_level() >= *max_buyable_level))
        {
            return simulation_query_status_type::player_unity_ability_is_max_level;
        }
        return required_unity_points <= available_unity_points
                   ? simulation_query_status_type::ok
                   : simulation_query_status_type::insufficient_unity_points;
    }
} // namespace velk
