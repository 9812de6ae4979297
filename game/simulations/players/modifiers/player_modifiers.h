#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/modifiers/modifier_values.h"
#include "game/simulations/players/npc/npc_modifier_type.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/factories/unit_factory_modifier_type.h"

#include <array>
#include <cstddef>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;

    // A modifier a player holds until a tick.
    struct player_timed_modifier
    {
        u64 source = 0;
        u64 type = 0;
        u32 value = 0;
        simulation_tick expire_tick;

        friend bool operator==(const player_timed_modifier&, const player_timed_modifier&) = default;
    };

    // The player's contributions to the values of its unit factories: one
    // (additive, scalar) pair per factory modifier type, overall and per
    // build kind.
    struct player_unit_factory_modifier_values
    {
        static constexpr std::size_t type_count = static_cast<std::size_t>(unit_factory_modifier_type::count);
        static constexpr std::size_t build_kind_count = 20;

        std::array<modifier_values, type_count> values{};
        std::array<std::array<modifier_values, type_count>, build_kind_count> build_kind_values{};

        // The overall pair of the type.
        modifier_values get(unit_factory_modifier_type type) const;
        // The pair of the type for the build kind; none (0, 0) for a kind
        // index of 20 or more.
        modifier_values get(unit_factory_modifier_type type, u64 build_kind_index) const;
    };

    // A player's modifiers. So far the timed ones; the modifier tables come
    // with the player economy.
    class player_modifiers
    {
      public:
        std::vector<player_timed_modifier>& get_timed_modifiers() { return _timed_modifiers; }
        const std::vector<player_timed_modifier>& get_timed_modifiers() const { return _timed_modifiers; }

        // Recomputes every modifier table of the player.
        void update(simulation&) { ++_update_count; }
        // How often the tables were recomputed.
        u64 get_update_count() const { return _update_count; }

        // The empire modifier of the maximum supply, now and counting the
        // future contributions; the tables that fill it come with the player
        // economy.
        modifier_values get_max_supply_modifier_values(bool in_future) const
        {
            return in_future ? max_supply_in_future_values : max_supply_values;
        }
        modifier_values max_supply_values;
        modifier_values max_supply_in_future_values;
        // The empire modifiers of the unity points (now and counting the
        // future contributions), of the unity mana maximum and of its
        // restore rate; filled like the supply ones.
        modifier_values get_unity_points_modifier_values(bool in_future) const
        {
            return in_future ? unity_points_in_future_values : unity_points_values;
        }
        modifier_values unity_points_values;
        modifier_values unity_points_in_future_values;
        modifier_values unity_max_mana_points_values;
        modifier_values unity_mana_restore_rate_values;
        // Added to the build times of the player's factories; filled like
        // the supply ones.
        player_unit_factory_modifier_values unit_factory_modifier_values;
        // The player's NPC modifiers, one pair per NPC modifier type; the
        // sources that fill them (research, culture, reputation) and the NPC
        // tags come with the player economy.
        std::array<modifier_values, static_cast<std::size_t>(npc_modifier_type::count)> npc_modifier_values{};
        // The pair of the type the player applies towards the NPC.
        modifier_values get_npc_modifier_values(npc_modifier_type type, const player& npc) const;
        // The empire modifiers "credit_income_rate", "metal_income_rate" and
        // "crystal_income_rate"; the income reads their additive parts.
        std::array<modifier_values, 3> income_rate_values{};

        // "timed_modifiers" (each "source", "type", "value", "expire_tick"),
        // "update_count".
        friend void serialize(serializer& s, player_modifiers& modifiers);
        // The ordered sum of the timed modifiers' (F(source) + F(type) +
        // value + expire tick) + F(update count).
        friend u32 make_checksum(const player_modifiers& modifiers);

      private:
        std::vector<player_timed_modifier> _timed_modifiers;
        u64 _update_count = 0;
    };

    void serialize(serializer& s, player_timed_modifier& modifier);

    u32 make_checksum(const player_modifiers& modifiers);
} // namespace velk
