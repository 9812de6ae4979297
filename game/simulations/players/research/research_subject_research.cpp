#include "game/simulations/players/research/research_subject_research.h"

#include "engine/utility/assert.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/players/player.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        bool is_research_subject_owned(const player& owner, const research_subject& subject)
        {
            return std::find(owner.research_subjects.begin(), owner.research_subjects.end(), &subject) !=
                   owner.research_subjects.end();
        }

        std::vector<entity_id>& get_research_subject_queue(player& owner, const research_subject& subject)
        {
            return owner.command_state.research_queues[static_cast<std::size_t>(subject.get_definition()->domain)];
        }

        bool is_research_subject_queued(const player& owner, const research_subject& subject)
        {
            const std::vector<entity_id>& queue =
                owner.command_state.research_queues[static_cast<std::size_t>(subject.get_definition()->domain)];
            return std::find(queue.begin(), queue.end(), subject.get_id()) != queue.end();
        }

        bool is_research_subject_completed(const player& owner, const research_subject& subject)
        {
            const std::vector<std::string>& completed = owner.research.completed_research_subjects;
            return subject.is_research_completed() ||
                   std::find(completed.begin(), completed.end(), subject.get_definition()->get_id().get_text()) !=
                       completed.end();
        }
    } // namespace

    can_start_research_subject_query make_can_start_research_subject_query(const player& owner,
                                                                           const research_subject& subject, bool)
    {
        can_start_research_subject_query query;
        const research_subject_definition& definition = *subject.get_definition();
        query.purchase.can_acquire_research_tiers = true;
        query.price = definition.price;
        if (owner.has_lost())
        {
            query.status = simulation_query_status_type::player_lost;
        }
        else if (!is_research_subject_owned(owner, subject))
        {
            query.status = simulation_query_status_type::research_subject_not_owned;
        }
        else if (is_research_subject_completed(owner, subject))
        {
            query.status = simulation_query_status_type::research_subject_already_completed;
        }
        else if (is_research_subject_queued(owner, subject))
        {
            query.status = simulation_query_status_type::research_subject_already_researching;
        }
        else if (definition.tier < 0)
        {
            query.status = simulation_query_status_type::research_tier_is_invalid;
        }
        else if (query.purchase.add_research_tiers_to_acquire(owner, definition.domain,
                                                              static_cast<u32>(definition.tier)))
        {
            query.status = query.purchase.research_tiers_status;
        }
        else
        {
            const purchase_research_subject wanted{definition.domain, static_cast<u32>(definition.tier),
                                                   definition.prerequisites.empty() ? nullptr
                                                                                    : &definition.prerequisites};
            query.status = get_can_start_research_subject_status(owner, query.purchase, wanted);
            if (query.status.is_ok())
            {
                query.status = get_consume_player_assets_status(owner, query.price);
            }
        }
        return query;
    }

    can_start_research_subject_query start_research(simulation& simulation, player& owner, research_subject& subject,
                                                    bool can_use_market)
    {
        can_start_research_subject_query query = make_can_start_research_subject_query(owner, subject, can_use_market);
        if (!query.get_status().is_ok())
        {
            return query;
        }
        for (const auto& [domain, tier] : query.purchase.research_tiers_to_acquire)
        {
            owner.research.get_domain(domain).start_acquire_tier(tier);
        }
        consume_player_assets(owner, query.price);
        subject.status = research_subject_status::researching;
        subject.research_progress = 0.f;
        subject.start_price = query.price;
        const research_subject_definition& definition = *subject.get_definition();
        get_research_subject_queue(owner, subject).push_back(subject.get_id());
        owner.research.researching_research_subjects.emplace_back(definition.get_id().get_text());
        simulation.get_event_listener().handle_research_changed(owner, definition.domain);
        return query;
    }

    simulation_query_status cancel_research(simulation& simulation, player& owner, research_subject& subject)
    {
        if (owner.has_lost())
        {
            return simulation_query_status_type::player_lost;
        }
        if (!is_research_subject_owned(owner, subject))
        {
            return simulation_query_status_type::research_subject_not_owned;
        }
        if (!is_research_subject_queued(owner, subject))
        {
            return simulation_query_status_type::research_subject_not_researching;
        }
        // Research that made no progress gives the whole price back.
        give_player_assets(owner, get_refund_asset_values(simulation.get_uniforms().player, subject.start_price,
                                                          subject.research_progress <= 0.f));
        subject.stop_researching();
        std::vector<entity_id>& queue = get_research_subject_queue(owner, subject);
        queue.erase(std::find(queue.begin(), queue.end(), subject.get_id()));
        const research_subject_definition& definition = *subject.get_definition();
        std::vector<std::string>& researching = owner.research.researching_research_subjects;
        const auto listed = std::find(researching.begin(), researching.end(), definition.get_id().get_text());
        if (listed != researching.end())
        {
            researching.erase(listed);
        }
        simulation.get_event_listener().handle_research_changed(owner, definition.domain);
        return simulation_query_status_type::ok;
    }
} // namespace velk
