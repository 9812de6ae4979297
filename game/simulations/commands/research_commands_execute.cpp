#include "game/simulations/commands/research_commands.h"

#include "game/simulations/commands/command_checks.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/research/research_subject_research.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"

#include <algorithm>
#include <optional>

namespace velk
{
    namespace
    {
        // The command's tier as an index, none for the invalid value or a
        // negative one; the domain's own check refuses what is too large.
        std::optional<u32> research_command_tier(const named_integral<i32>& tier)
        {
            if (!tier.has_value() || tier.value() < 0)
            {
                return std::nullopt;
            }
            return static_cast<u32>(tier.value());
        }

        bool is_research_command_domain(research_domain domain)
        {
            return static_cast<u32>(domain) < static_cast<u32>(research_domain::count);
        }
    } // namespace

    // What the commands do when they execute, kept apart from their fields.

    void start_acquire_research_tier_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* acquiring = find_command_player(simulation, issuing_player);
        const std::optional<u32> index = research_command_tier(tier);
        if (acquiring == nullptr || !index.has_value())
        {
            return;
        }
        const can_start_acquire_research_tier_query query =
            acquiring->research.make_can_start_acquire_tier_query(*acquiring, domain, *index, will_use_market);
        if (query.get_status().is_ok() && is_research_command_domain(domain))
        {
            acquiring->research.start_acquire_tier(*acquiring, query, domain, *index);
        }
    }

    void stop_acquire_research_tier_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* stopping = find_command_player(simulation, issuing_player);
        const std::optional<u32> index = research_command_tier(tier);
        if (stopping != nullptr && index.has_value() && is_research_command_domain(domain))
        {
            stopping->research.cancel_acquire_tier(simulation, *stopping, domain, *index);
        }
    }

    void start_research_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* starting = find_command_player(simulation, issuing_player);
        research_subject* subject = simulation.get_research_subjects().find_entity(research_subject_id);
        // The query refuses another player's subject, a lost player and a
        // subject already researched or completed.
        if (starting != nullptr && subject != nullptr)
        {
            start_research(simulation, *starting, *subject, will_use_market);
        }
    }

    void stop_research_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* stopping = find_command_player(simulation, issuing_player);
        research_subject* subject = simulation.get_research_subjects().find_entity(research_subject_id);
        if (stopping != nullptr && subject != nullptr)
        {
            cancel_research(simulation, *stopping, *subject);
        }
    }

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
