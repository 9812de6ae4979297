#pragma once

#include "game/simulations/entities/entity.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/economy/asset_values.h"

#include <array>
#include <optional>
#include <vector>

namespace velk
{
    class serializer;

    // The parts of a player's state that its commands change before the
    // economy and research of the players bring their own
    // records: the least of each, replaced when those land.
    struct player_command_state
    {
        // What the player has been given in assets.
        asset_values assets;
        // One count per exotic kind; the game defines at most ten kinds.
        std::array<u64, 10> exotic_counts{};
        i32 bonus_max_supply = 0;
        // Trade export points: the player's total, the points allocated to
        // each asset type and each type's cap.
        u32 trade_export_points = 0;
        std::array<u32, 3> trade_export_allocations{};
        std::array<u32, 3> trade_export_caps{};
        // The research queue of each domain: research subject ids, first
        // to be researched first.
        std::array<std::vector<entity_id>, 2> research_queues;

        friend bool operator==(const player_command_state&, const player_command_state&) = default;
    };

    // "assets", "exotic_counts", "bonus_max_supply",
    // "trade_export_points", "trade_export_allocations",
    // "trade_export_caps", "research_queues".
    void serialize(serializer& s, player_command_state& state);
    // 0 for the default state; every value weighted by its place.
    u32 make_checksum(const player_command_state& state);

    // Moves export points of the asset type: a positive delta allocates at
    // most the free points and the room under the type's cap, a negative
    // one frees at most what the type holds. Computed in 64 bits, so any
    // 32-bit delta is safe. Answers the change made.
    i64 change_trade_export_points(player_command_state& state, asset_type type, i64 delta);

    // Moves the queued subject to min(new_index, the queue's length after
    // taking it out); the others keep their order. The index of the queue
    // (the research domain) that holds it, none when no queue does.
    std::optional<std::size_t> move_queued_research(player_command_state& state, entity_id subject, u64 new_index);

    // Takes the subject out of the queue that holds it, the others keeping
    // their order: a queued subject is one being researched. The index of
    // that queue, none when no queue holds it.
    std::optional<std::size_t> remove_queued_research(player_command_state& state, entity_id subject);
} // namespace velk
