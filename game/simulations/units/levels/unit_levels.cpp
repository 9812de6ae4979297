#include "game/simulations/units/levels/unit_levels.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/abilities/ability_levels.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/levels/unit_levels_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <array>
#include <optional>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, static_cast<std::size_t>(add_experience_context::count)>
            add_experience_context_names = {"debug",      "create_unit",    "buff",
                                            "unit_death", "planet_bombing", "loot_collection"};

        // The index of the last level of the definition, 0 without levels.
        u32 get_unit_levels_highest_index(const unit_levels_definition& definition)
        {
            return definition.levels.empty() ? 0u : static_cast<u32>(definition.levels.size() - 1);
        }
    } // namespace

    std::string_view to_string(add_experience_context context)
    {
        const auto index = static_cast<std::size_t>(context);
        if (!VELK_CHECK(index < add_experience_context_names.size()))
        {
            return "???";
        }
        return add_experience_context_names[index];
    }

    bool unit_levels::can_gain_experience() const
    {
        const unit_levels_definition* const definition = this_unit->get_definition()->levels.get();
        return definition != nullptr && definition->type == unit_levels_type::experience &&
               level < get_unit_levels_highest_index(*definition);
    }

    void unit_levels::add_experience(simulation&, add_experience_context context, f32 amount)
    {
        (void)context;
        const unit_levels_definition* const definition = this_unit->get_definition()->levels.get();
        VELK_ASSERT(definition != nullptr);
        if (definition == nullptr)
        {
            return;
        }
        VELK_ASSERT(definition->type == unit_levels_type::experience);
        amount = std::max(0.f, amount);
        if (!(amount > 0.f))
        {
            return;
        }
        experience += amount;
        if (player* const owner = this_unit->get_owner_player())
        {
            owner->statistics.add(player_statistic_type::experience_gained, amount);
        }
        const u32 highest = get_unit_levels_highest_index(*definition);
        const u32 old_level = level;
        while (experience > 0.f && level < highest)
        {
            const std::optional<f32>& threshold = definition->levels.at(level).experience_to_next_level;
            VELK_ASSERT(threshold.has_value());
            const f32 needed = threshold.value_or(0.f);
            if (experience < needed)
            {
                break;
            }
            experience -= needed;
            ++level;
            if (player* const owner = this_unit->get_owner_player())
            {
                owner->statistics.highest_unit_level = std::max(
                    owner->statistics.highest_unit_level, unit_level_index(static_cast<u8>(std::min(level, 254u))));
            }
        }
        // Each level gained is one point to raise an ability with, once
        // for the unit however many of its abilities take points.
        if (level > old_level && has_internal_level_ability(*this_unit.get()))
        {
            this_unit->get_abilities().unspent_ability_points += level - old_level;
        }
    }

    void serialize(serializer& s, unit_levels& levels)
    {
        serialize(s, "level", levels.level);
        serialize_finite(s, "experience", levels.experience);
    }

    u32 make_checksum(const unit_levels& levels)
    {
        return levels.level + fletcher32_of(levels.experience);
    }
} // namespace velk
