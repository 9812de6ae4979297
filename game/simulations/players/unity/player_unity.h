#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/queries/simulation_query_status.h"

#include <array>
#include <optional>
#include <vector>

namespace velk
{
    class ability;
    class player;
    class serializer;
    class simulation;
    struct player_unity_definition;

    // The unity ability levels after one purchase: one level per ability
    // slot (255 for none) and the unity points they commit.
    struct player_unity_ability_levels
    {
        static constexpr u64 slot_count = 5;
        static constexpr u8 no_level = 255;

        std::array<u8, slot_count> ability_levels{no_level, no_level, no_level, no_level, no_level};
        i32 total_used_unity_points = 0;

        // The slot must be below 5.
        u8 get_level(u64 ability_index) const;

        friend bool operator==(const player_unity_ability_levels&, const player_unity_ability_levels&) = default;
    };

    // "ability_levels" (exactly five), "total_used_unity_points".
    void serialize(serializer& s, player_unity_ability_levels& levels);

    // The mana an ability's use costs, beside the owner's mana now.
    struct unity_mana_cost_query
    {
        // The evaluated cost, not below 0; 0 with the owner's infinite
        // unity mana.
        unity_mana_cost_query(const player& owner, f32 evaluated_cost);

        // ok when the current mana covers the cost, else
        // insufficient_unity_mana.
        simulation_query_status get_status() const;
        bool is_ok() const { return get_status().is_ok(); }

        f32 amount_to_consume = 0.f;
        f32 current_mana = 0.f;
    };

    // A player's unity: the points its sources give, the unity ability
    // levels it bought (each purchase committing points, the latest undone
    // first when the points no longer cover them) and its mana. The
    // abilities themselves are the player's unity_abilities, in slot order.
    class player_unity
    {
      public:
        // The most level purchases a player can hold: five levels of five
        // abilities.
        static constexpr u64 max_stack_size = 25;

        // Once the players are set up: with a home planet, one ability per
        // listed unity ability of the definition, in order; without one, a
        // warning. Then the mana limits, with full mana.
        void create_abilities(simulation& simulation, player& owner);

        // The three parts of the unity points: the empire modifiers, the
        // owned planets with their structures, the detached providers.
        struct unity_points
        {
            f32 empire = 0.f;
            f32 planets = 0.f;
            f32 detached = 0.f;
        };
        unity_points compute_unity_points(const player& owner, bool in_future) const;
        // Recomputes the totals and undoes the latest purchases that they no
        // longer cover, refreshing the abilities' levels when any was undone.
        void update_unity_points(simulation& simulation, player& owner);

        // The ability of the slot, none past the player's abilities.
        static ability* find_ability(const player& owner, u64 slot);
        // The bought level of the slot, none without one.
        std::optional<u8> get_slot_level(u64 slot) const;
        // The level the ability takes from the latest purchase: its slot is
        // its definition's place among the owner definition's unity
        // abilities; none without a purchase or a slot.
        std::optional<u8> get_unity_level(const player& owner, const ability& unity_ability) const;

        // Buys the next level of the slot; only after the can-increase query
        // answered ok.
        void increase_ability_level(simulation& simulation, player& owner, u64 slot);

        // The maximum and restore rate from the definition and the empire
        // modifiers; the current mana is kept.
        void update_mana_limits(const player& owner);
        // The amount must be above 0; the mana stays within [0, max].
        void add_mana(f32 amount);
        // The query must be ok.
        void consume_mana(const unity_mana_cost_query& query);
        // One restore step of the seconds: up to the maximum, and a mana
        // above the maximum falls to it.
        void restore_mana(f32 interval_seconds);

        i32 current_total_unity_points = 0;
        i32 future_total_unity_points = 0;
        std::vector<player_unity_ability_levels> ability_level_stack;
        f32 current_mana = 0.f;
        f32 max_mana = 0.f;
        // Per second.
        f32 mana_restore_rate = 0.f;

      private:
        void refresh_ability_levels(simulation& simulation, player& owner) const;
    };

    // "current_total_unity_points", "future_total_unity_points",
    // "unity_ability_level_stack" (at most 25), "max_mana", "current_mana",
    // "mana_restore_rate"; a mana value that is not finite is a reader error.
    void serialize(serializer& s, player_unity& unity);
    // The two totals, the stack's snapshots (each the position-weighted
    // levels plus its points) weighted by position, then F of current mana,
    // max mana and restore rate.
    u32 make_checksum(const player_unity& unity);

    // Whether the player can buy the next level of a unity ability slot.
    class can_increase_player_unity_ability_level_query
    {
      public:
        can_increase_player_unity_ability_level_query(const player& owner, u64 slot);

        // player_unity_does_not_exist, player_unity_ability_does_not_exist,
        // player_unity_ability_is_max_level, ok, insufficient_unity_points:
        // the first that applies.
        simulation_query_status get_status() const;

        bool player_unity_exists = false;
        ability* unity_ability = nullptr;
        // The highest level that can be bought: the ability's highest level,
        // lowered to the last level the definition states a requirement for.
        std::optional<u8> max_buyable_level;
        i64 available_unity_points = 0;
        i64 required_unity_points = 0;
    };
} // namespace velk
