#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/time/simulation_tick.h"

#include <string>
#include <vector>

namespace velk
{
    class simulation;
}

namespace velk::testing
{
    class test_world;

    // The determinism contract of the simulation, in one place: the same
    // world gives the same bits run serially and in parallel, after its
    // state is written and read back in every form, and when it is replayed
    // with the same commands. Every issue that adds simulation state grows
    // the three parts below (what the world holds, what its commands do,
    // what is compared) and reruns the checks of
    // tests/game/simulations/serialization/determinism_tests.cpp.

    // Fills a set-up world with something of everything the simulation
    // keeps: players (two playable, one NPC), gravity wells with planets and
    // lanes between them (and one well that new lanes join later), enemy
    // ships on top of each other, ships owned by both players in wells and in
    // hyperspace, a fleet, a factory, a torpedo, a trade port, an asteroid,
    // a rally point, a self-building structure, a named unit, a debris unit,
    // a buff agent with its buff, a carrier, a planet owned by a player, loot
    // a trade ship collects, a wreck waiting for its debris, a hulk that
    // leaves generic pieces and loot, and a third player's port with trade
    // capacity whose escorts a factory builds.
    void populate_determinism_world(test_world& world);

    // What the players order at the tick, deterministic in the tick and the
    // world's random stream: new ships, antimatter spent, ships killed and
    // queued for release, new lanes at tick 150, and the unit commands.
    // Runs as the tick's command callback.
    void run_determinism_commands(test_world& world, simulation_tick tick);

    // What the players order through their unit, production and structure
    // commands every 30 ticks (from tick 10): attacks, moves, turns, mode
    // changes, unit and structure builds, squadrons and the plate's spin.
    void run_determinism_unit_commands(test_world& world, u32 now);

    // Runs count ticks with the commands.
    void run_determinism_ticks(test_world& world, u32 count);

    // Kills the count newest living ships and queues them for release, as a
    // death does, so that a saved state holds dead units waiting.
    void queue_dead_ships(test_world& world, u32 count);

    // What one run of the populated world gave: the full checksum after
    // every tick and the state data bytes at the end.
    struct determinism_run
    {
        std::vector<simulation_checksum> checksums;
        std::vector<u8> state_data;
    };

    // Populates a fresh world and runs it count ticks with the commands:
    // serially with every parallel switch off when thread_count is 0, else
    // with every switch on inside a task arena of that many threads. The
    // checksums and the state are taken with every switch on (they hold the
    // switches).
    determinism_run run_determinism_world(u32 thread_count, u32 count);

    // What must be equal between two simulations that ran the same: the
    // checksums at every quality, the per-unit snapshot, the units in every
    // per-kind list, dead-unit queue and bucket set in order, the players in
    // their lists and buckets. One line per difference; empty when they
    // agree.
    std::vector<std::string> find_simulation_differences(const simulation& a, const simulation& b);

    // The world's state in each form, and read back into a world that is
    // not set up (false, with the reason, when it is refused).
    std::vector<u8> write_state_data(test_world& world);
    bool read_state_data(test_world& world, const std::vector<u8>& data, std::string* error = nullptr);
    std::string write_state_json(test_world& world);
    bool read_state_json(test_world& world, const std::string& text, std::string* error = nullptr);
    std::vector<u8> write_state_binary(test_world& world);
    bool read_state_binary(test_world& world, const std::vector<u8>& bytes, std::string* error = nullptr);
} // namespace velk::testing
