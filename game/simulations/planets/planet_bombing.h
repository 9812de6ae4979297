#pragma once

#include "engine/utility/integer_types.h"

#include <optional>

namespace velk
{
    class player;
    class simulation;
    class unit;
    struct pending_damage_window;
    struct pending_planet_bombing;

    // Whether the bombing may deal damage to its planet: the owner's and the
    // source owner's damage options allow it, and a bombing by a player hits
    // only a planet owned by someone else that holds no cease fire with it.
    bool can_planet_bombing_deal_damage(const simulation& simulation, const pending_planet_bombing& bombing);

    // Applies the bombing to its planet: shields first, then health; the
    // damage dealer's statistics grow, and an owned planet at no health is
    // bombed to neutral when both sides' kill options allow it. A timed
    // bombing deals the share of its amount that the window covers, waits
    // without a window and ends when its source unit died. Answers whether
    // the bombing is finished.
    bool apply_planet_bombing(simulation& simulation, const pending_planet_bombing& bombing,
                              const std::optional<pending_damage_window>& window);

    // The planet's destroyed form: it loses its owner (the flag suppresses
    // the owner change's notifications), is marked destroyed and the
    // listener hears that its looks changed. Nothing happens to a planet
    // already destroyed; a planet part without a destroyed planet is
    // alerted and destroyed all the same.
    void make_planet_destroyed(simulation& simulation, unit& planet, bool suppress_notifications);

    // Gives the receiving player what destroying the planet strips from
    // it: the destroyed planet's assets and exotics. Runs before the planet
    // is destroyed; a planet part without a destroyed planet is alerted and
    // gives nothing.
    void give_destroy_planet_rewards(simulation& simulation, unit& planet, player& receiving);

    // The experience bombing the planet to neutral gives: its owner's
    // planet level record at the planet's level, 0 without owner or record.
    f32 get_experience_given_on_bombed_to_neutral(const unit& planet);
} // namespace velk
