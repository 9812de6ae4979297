#pragma once

namespace velk
{
    class player;
    class simulation;
    class unit;

    // So far the least of a player's fleets that the fleet commands need:
    // where a new fleet goes, making one and disbanding one. The register of
    // the player's fleets (saved with the player), fleet names, icons,
    // bookmarks and the free-position search come with the players' fleets.

    // The gravity well for a new fleet of the player: its home planet's;
    // else, among its units that are no docked strikecraft and have a place
    // (a well is its own, else its current well, else its destination
    // well), the place of the best-ranked (a planet its future level + 100,
    // a unit with levels its level, any other 0; the earlier unit on a
    // tie); else the simulation's first gravity well; else none.
    unit* choose_fleet_gravity_well(simulation& simulation, const player& owner);

    // A new fleet unit of the player's definition in the gravity well, on
    // the far side of its move area from (1, 0, 0), holding a reference to
    // each functional unit factory of the player. None when the definition
    // names no fleet (alerted), the player already has the uniforms'
    // "max_fleet_count" fleets, or the unit made carries no fleet data.
    unit* create_fleet(simulation& simulation, player& owner, unit& gravity_well);

    // Disbands the fleet: its members leave it, its units on order are
    // stopped and its factory references dropped; the fleet unit is
    // released at the end of the tick.
    void release_fleet(simulation& simulation, unit& fleet);
} // namespace velk
