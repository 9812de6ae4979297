#include "game/simulations/players/research/player_research.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/economy/can_make_purchase_query.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/research/research_subject_definition.h"

namespace velk
{
    simulation_query_status player_research::get_research_prerequisites_status(
        const research_prerequisites& prerequisites, bool use_future) const
    {
        bool is_met = prerequisites.is_met_by(completed_research_subjects);
        if (!is_met && use_future)
        {
            std::vector<std::string> met_in_future = completed_research_subjects;
            met_in_future.insert(met_in_future.end(), researching_research_subjects.begin(),
                                 researching_research_subjects.end());
            is_met = prerequisites.is_met_by(met_in_future);
        }
        return is_met ? simulation_query_status(simulation_query_status_type::ok)
                      : simulation_query_status(simulation_query_status_type::research_prerequisites_not_met);
    }

    const research_subject_definition* player_research::
        get_completed_provides_victory_condition_alliance_guard_research_subject(
            const player_definition& definition) const
    {
        if (!definition.research.has_value())
        {
            return nullptr;
        }
        const research_subject_definition* guard = nullptr;
        for (const std::string& completed : completed_research_subjects)
        {
            for (const resource_ptr<research_subject_definition>& subject : definition.research->research_subjects)
            {
                if (subject.get_id().get_text() != completed)
                {
                    continue;
                }
                const research_subject_definition* resolved = subject.get();
                if (resolved != nullptr && resolved->provides_victory_condition_alliance_guard)
                {
                    // A later completion wins.
                    guard = resolved;
                }
                break;
            }
        }
        return guard;
    }

    simulation_query_status player_research::get_start_acquire_tier_status(bool has_player_lost, research_domain domain,
                                                                           u32 tier) const
    {
        const player_research_domain& tiers = get_domain(domain);
        if (!tiers.is_tier_valid(tier))
        {
            return simulation_query_status_type::research_tier_is_invalid;
        }
        if (has_player_lost)
        {
            return simulation_query_status_type::player_lost;
        }
        if (tiers.is_tier_acquiring(tier))
        {
            return simulation_query_status_type::research_tier_already_acquiring;
        }
        if (tiers.is_tier_acquired(tier))
        {
            return simulation_query_status_type::research_tier_already_acquired;
        }
        if (tiers.research_points < tiers.tiers[tier].required_research_points)
        {
            return make_insufficient_research_points_status(domain);
        }
        return simulation_query_status_type::ok;
    }

    can_start_acquire_research_tier_query player_research::make_can_start_acquire_tier_query(const player& owner,
                                                                                             research_domain domain,
                                                                                             u32 tier, bool) const
    {
        can_start_acquire_research_tier_query query;
        if (static_cast<u32>(domain) >= static_cast<u32>(research_domain::count))
        {
            query.tier_status = simulation_query_status_type::research_tier_is_invalid;
            return query;
        }
        query.tier_status = get_start_acquire_tier_status(owner.has_lost(), domain, tier);
        if (query.tier_status == make_insufficient_research_points_status(domain) &&
            owner.options.is_enabled(player_option::infinite_research_points))
        {
            query.tier_status = simulation_query_status_type::ok;
        }
        if (!query.tier_status.is_ok() || tier == 0)
        {
            return query;
        }
        can_make_purchase_query purchase;
        purchase.can_acquire_research_tiers = true;
        if (purchase.add_research_tiers_to_acquire(owner, domain, tier - 1))
        {
            query.purchase_status = purchase.research_tiers_status;
        }
        query.lower_tiers_to_acquire = std::move(purchase.research_tiers_to_acquire);
        return query;
    }

    void player_research::start_acquire_tier(const can_start_acquire_research_tier_query& query, research_domain domain,
                                             u32 tier)
    {
        VELK_ASSERT(query.get_status().is_ok());
        get_domain(domain).start_acquire_tier(tier);
        for (const auto& [lower_domain, lower_tier] : query.lower_tiers_to_acquire)
        {
            get_domain(lower_domain).start_acquire_tier(lower_tier);
        }
    }

    void serialize(serializer& s, player_research_tier& tier)
    {
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            u32 status = 0;
            r.read_u32("status", status, {});
            if (status <= static_cast<u32>(player_research_tier_status::acquired))
            {
                tier.status = static_cast<player_research_tier_status>(status);
            }
            else
            {
                r.add_enum_out_of_range_error("status", status);
            }
        }
        else
        {
            s.get_writer().write_u32("status", static_cast<u32>(tier.status), {});
        }
        serialize(s, "acquiring_percentage", tier.acquiring_percentage);
    }

    void serialize(serializer& s, player_research_domain& domain)
    {
        serialize(s, "tiers", domain.tiers);
    }

    void serialize_player_research(serializer& s, player_research& research)
    {
        using domains_type = decltype(research.domains);
        detail::serialize_with_default_using(
            s, "research", research.domains, domains_type{},
            [](serializer& s, std::string_view key, domains_type& domains) {
                begin_object(s, key);
                begin_object(s, "domains");
                serialize_object(s, "civilian", domains[static_cast<u32>(research_domain::civilian)]);
                serialize_object(s, "military", domains[static_cast<u32>(research_domain::military)]);
                end_object(s);
                end_object(s);
            });
    }

    u32 make_checksum(const player_research& research)
    {
        u32 checksum = 0;
        u32 domain_weight = 1;
        for (const player_research_domain& domain : research.domains)
        {
            u32 domain_checksum = 0;
            u32 tier_weight = 1;
            for (const player_research_tier& tier : domain.tiers)
            {
                domain_checksum +=
                    tier_weight++ * (static_cast<u32>(tier.status) + fletcher32_of(tier.acquiring_percentage));
            }
            checksum += domain_weight++ * domain_checksum;
        }
        return checksum;
    }
} // namespace velk
