#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;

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

        u32 current_influence_points = 0;
        u32 max_influence_points = 0;
        // In [0, 1).
        f32 influence_point_progress = 0.f;

        // "current_influence_points", "max_influence_points",
        // "influence_point_progress", "rate" ("base_rate", "additive_rate",
        // "scalar").
        friend void serialize(serializer& s, player_influence& influence);
        // Both counts + F of the progress and of the three rate values.
        friend u32 make_checksum(const player_influence& influence);

      private:
        influence_point_rate _rate;
    };

    void serialize(serializer& s, player_influence& influence);
    u32 make_checksum(const player_influence& influence);
} // namespace velk
