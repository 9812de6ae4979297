#include "game/simulations/commands/research_commands.h"

#include "game/simulations/commands/command_checks.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"

#include <algorithm>

namespace velk
{
    // What the commands do when they execute, kept apart from their fields.
    // Acquiring tiers and starting and stopping research ask the player's
    // research queries, which come with the players' research; until then
    // those bodies change nothing.

    void start_acquire_research_tier_command::execute(simulation&, player_index) {}

    void stop_acquire_research_tier_command::execute(simulation&, player_index) {}

    void start_research_command::execute(simulation&, player_index) {}

    void stop_research_command::execute(simulation&, player_index) {}

    void move_research_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* moving = find_command_player(simulation, issuing_player);
        research_subject* subject = simulation.get_research_subjects().find_entity(research_subject_id);
        // Only the issuing player's own research state can be reordered.
        if (moving == nullptr || subject == nullptr ||
            std::find(moving->research_subjects.begin(), moving->research_subjects.end(), subject) ==
                moving->research_subjects.end())
        {
            return;
        }
        const std::optional<std::size_t> queue =
            move_queued_research(moving->command_state, research_subject_id, new_index);
        if (queue.has_value())
        {
            simulation.get_event_listener().handle_research_changed(*moving, static_cast<research_domain>(*queue));
        }
    }
} // namespace velk
