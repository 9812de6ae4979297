#pragma once

#include "engine/utility/integer_types.h"

#include <optional>

namespace velk
{
    class player;
    class simulation;
    class unit;

    // One bombing of a planet as the pending-bombing manager hands it over:
    // when it started, on which planet, from whom and how much it deals
    // (over damage_duration seconds, or at once when that is 0). So far the
    // fields the planet reads; the manager keeps its own list.
    struct planet_bombing
    {
        // Seconds of simulation time.
        f64 execute_time = 0.0;
        unit* destination_planet = nullptr;
        unit* source_unit = nullptr;
        player* source_player = nullptr;
        f32 bombing_damage_amount = 0.f;
        // Seconds; 0 deals everything at once.
        f32 damage_duration = 0.f;
        bool show_enemy_planet_made_dead_from_bombing_notification = false;
    };

    // The simulation times (seconds) between the previous application of
    // timed bombings and this one.
    struct planet_bombing_damage_window
    {
        f64 from = 0.0;
        f64 to = 0.0;
    };

    // Whether the bombing may deal damage to its planet: the owner's and the
    // source owner's damage options allow it, and a bombing by a player hits
    // only a planet owned by someone else that holds no cease fire with it.
    bool can_planet_bombing_deal_damage(const simulation& simulation, const planet_bombing& bombing);

    // Applies the bombing to its planet: shields first, then health; the
    // damage dealer's statistics grow, and an owned planet at no health is
    // bombed to neutral when both sides' kill options allow it. A timed
    // bombing deals the share of its amount that the window covers, waits
    // without a window and ends when its source unit died. Answers whether
    // the bombing is finished.
    bool apply_planet_bombing(simulation& simulation, const planet_bombing& bombing,
                              const std::optional<planet_bombing_damage_window>& window);

    // The experience bombing the planet to neutral gives: its owner's
    // planet level record at the planet's level, 0 without owner or record.
    f32 get_experience_given_on_bombed_to_neutral(const unit& planet);
} // namespace velk
