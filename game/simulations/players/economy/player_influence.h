#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;
    struct can_consume_influence_points_query;

    // How fast a player gains influence points: a base rate per second, an
    // additive rate and a scalar.
    struct influence_point_rate
    {
        f32 base_rate = 0.f;
        f32 additive_rate = 0.f;
        f32 scalar = 0.f;
    };

    // A player's influence points and the progress towards the next one.
    // The rate's sources come with the player economy.
    class player_influence
    {
      public:
        influence_point_rate get_influence_point_rate() const { return _rate; }
        void set_influence_point_rate(const influence_point_rate& rate) { _rate = rate; }

        // Pays the check's points, which must be ok: the current points drop
        // by them, never below 0.
        void try_consume_influence_points(const can_consume_influence_points_query& can_consume);

        u32 current_influence_points = 0;
        u32 max_influence_points = 0;
        // In [0, 1).
        f32 influence_point_progress = 0.f;
        // How many NPCs the player revealed; picks the next reveal's cost.
        u64 reveal_npc_count = 0;

        // "current_influence_points", "max_influence_points",
        // "influence_point_progress", "rate" ("base_rate", "additive_rate",
        // "scalar"), "reveal_npc_count" (left out when 0).
        friend void serialize(serializer& s, player_influence& influence);
        // Both counts + F of the progress, of the three rate values and of
        // the reveal count.
        friend u32 make_checksum(const player_influence& influence);

      private:
        influence_point_rate _rate;
    };

    void serialize(serializer& s, player_influence& influence);
    u32 make_checksum(const player_influence& influence);
} // namespace velk
