#include "game/simulations/players/research/player_research.h"

#include "engine/math/remap_clamped.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_object.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/options/simulation_options.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_income_sources.h"
#include "game/simulations/players/economy/can_make_purchase_query.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/research/player_research_tier_status.h"
#include "game/simulations/players/research/research_unlock_index.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/research/research_subject_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace
    {
        research_subject* find_player_research_subject(const player& owner, entity_id id)
        {
            const auto found = std::find_if(owner.research_subjects.begin(), owner.research_subjects.end(),
                                            [id](const research_subject* each) { return each->get_id() == id; });
            return found != owner.research_subjects.end() ? *found : nullptr;
        }

        research_subject* find_player_research_subject_of(const player& owner,
                                                          const research_subject_definition* definition)
        {
            const auto found = std::find_if(
                owner.research_subjects.begin(), owner.research_subjects.end(),
                [definition](const research_subject* each) { return each->get_definition() == definition; });
            return found != owner.research_subjects.end() ? *found : nullptr;
        }

        void erase_research_subject_id(std::vector<std::string>& ids, const std::string& id)
        {
            const auto found = std::find(ids.begin(), ids.end(), id);
            if (found != ids.end())
            {
                ids.erase(found);
            }
        }

        // The research time of a subject for its owner: the base time over
        // the rate from the points overflow above its tier's requirement and
        // the planets' rate modifiers, then over the game's research rate
        // scalar.
        f32 get_player_research_subject_time(const simulation& simulation, const player_research& research,
                                             const research_subject_definition& definition)
        {
            const player_research_domain& domain = research.get_domain(definition.domain);
            const player_uniforms& uniforms = simulation.get_uniforms().player;
            const f32 required = definition.tier >= 0 && static_cast<u32>(definition.tier) < domain.tiers.size()
                                     ? domain.tiers[static_cast<u32>(definition.tier)].required_research_points
                                     : 0.f;
            const f32 points = static_cast<f32>(research.get_domain_research_points(definition.domain, false));
            const f32 overflow = points - required;
            const f32 root = uniforms.research_overflow_tier_nth_root_modifier;
            f32 overflow_scalar = 0.f;
            if (overflow >= 1.f && required >= 1.f && root > 0.f && uniforms.max_research_points_overflow > 0.f)
            {
                const f32 exponent = root <= 0.0001f ? -1.f : -1.f / root;
                const f32 x = overflow * std::pow(required, exponent);
                overflow_scalar = remap_clamped(x, 0.f, uniforms.max_research_points_overflow, 0.f,
                                                uniforms.max_research_rate_scalar);
            }
            const f32 additive = domain.rate_additive;
            const f32 scalar = overflow_scalar + domain.rate_scalar;
            const f32 factor = scalar >= 0.f ? 1.f + scalar : 1.f / (1.f - scalar);
            const f32 rate = std::max((1.f + additive) * factor, 0.f);
            f32 time = rate > 0.f ? definition.research_time / rate : definition.research_time;
            const f32 rate_scalar = simulation.get_options().get(simulation_float_option::research_rate_scalar);
            if (rate_scalar > 0.f)
            {
                time /= rate_scalar;
            }
            return time;
        }
    } // namespace

    void player_research::initialize(simulation& simulation, player& owner)
    {
        const player_definition* definition = owner.get_definition();
        if (definition == nullptr || !definition->research.has_value())
        {
            return;
        }
        VELK_ASSERT(owner.research_subjects.empty());
        const player_research_definition& research = *definition->research;
        for (std::size_t i = 0; i < domains.size(); ++i)
        {
            VELK_ASSERT(domains[i].tiers.empty());
            domains[i].tiers.resize(research.research_domains[i].research_tiers.size());
        }
        refresh_tier_definitions(&research);
        entity_registry<research_subject>& registry = simulation.get_research_subjects();
        for (const resource_ptr<research_subject_definition>& reference : research.research_subjects)
        {
            const research_subject_definition* subject_definition = reference.get();
            if (subject_definition == nullptr)
            {
                continue;
            }
            research_subject* subject = registry.try_create_entity(subject_definition, registry.allocate_entity_id());
            if (subject == nullptr)
            {
                // A faction listing more subjects than the pool holds plays
                // without the rest.
                VELK_LOG("WARNING: no room for research_subject:{} of {}", subject_definition->get_id().get_text(),
                         owner.to_string());
                continue;
            }
            owner.research_subjects.push_back(subject);
        }
        // The reverse index of what each subject unlocks is derived from the
        // definitions when asked; building it once here reports what names a
        // subject the faction does not have.
        build_research_unlock_index(*definition, owner.to_string(),
                                    simulation.get_uniforms().planet.planet_types.size());
        for (const resource_ptr<research_subject_definition>& reference : research.starting_research_subjects)
        {
            research_subject* subject = find_player_research_subject_of(owner, reference.get());
            if (subject == nullptr)
            {
                VELK_ALERT("Failed to find staring_research_subject:{} for {}", reference.get_id().get_text(),
                           owner.to_string());
                continue;
            }
            complete_research_subject(simulation, owner, *subject);
        }
    }

    void player_research::refresh_tier_definitions(const player_research_definition* definition)
    {
        if (definition == nullptr)
        {
            return;
        }
        for (std::size_t i = 0; i < domains.size(); ++i)
        {
            const std::vector<research_tier_definition>& tiers = definition->research_domains[i].research_tiers;
            for (std::size_t tier = 0; tier < std::min(tiers.size(), domains[i].tiers.size()); ++tier)
            {
                domains[i].tiers[tier].required_research_points =
                    static_cast<f32>(tiers[tier].required_research_points);
                domains[i].tiers[tier].acquire_time = tiers[tier].acquire_time;
            }
        }
    }

    std::array<f32, 2> player_research::compute_research_points(const player& owner, bool is_future)
    {
        std::array<f32, 2> points{};
        for (const unit* planet : owner.units.get_planets())
        {
            const planet_data* data = planet->get_planet_data();
            if (data == nullptr)
            {
                continue;
            }
            const planet_research_points_sources sources = data->get_research_points_sources(is_future);
            for (std::size_t i = 0; i < points.size(); ++i)
            {
                const planet_domain_research_points_sources& domain = sources.domains[i];
                const modifier_values modifier = domain.modifier_sources.get_total();
                const f32 contribution =
                    (domain.track_points + domain.structure_points + modifier.additive) * modifier.get_scalar_factor();
                points[i] += std::max(contribution, 0.f);
            }
        }
        return points;
    }

    i32 player_research::get_domain_research_points(research_domain domain, bool is_future) const
    {
        const player_research_domain& state = get_domain(domain);
        return static_cast<i32>(std::floor(is_future ? state.future_research_points : state.research_points));
    }

    void player_research::update_research_points(player& owner)
    {
        const std::array<f32, 2> now = compute_research_points(owner, false);
        for (std::size_t i = 0; i < domains.size(); ++i)
        {
            // Rising past a whole number is what players hear of; the event
            // comes with the research's own listener events.
            domains[i].research_points = now[i];
        }
        const std::array<f32, 2> future = compute_research_points(owner, true);
        for (std::size_t i = 0; i < domains.size(); ++i)
        {
            domains[i].future_research_points = future[i];
            domains[i].rate_additive = 0.f;
            domains[i].rate_scalar = 0.f;
        }
        for (const unit* planet : owner.units.get_planets())
        {
            const planet_data* data = planet->get_planet_data();
            if (data == nullptr)
            {
                continue;
            }
            for (std::size_t i = 0; i < domains.size(); ++i)
            {
                const modifier_values rate =
                    data->get_modifier_value_sources(i == 0 ? planet_modifier_type::civilian_research_rate
                                                            : planet_modifier_type::military_research_rate,
                                                     false)
                        .get_total();
                domains[i].rate_additive += rate.additive;
                domains[i].rate_scalar += rate.scalar;
            }
        }
    }

    void player_research::update(simulation& simulation, player& owner, f32 elapsed_seconds)
    {
        if (!VELK_CHECK(!owner.is_npc()))
        {
            return;
        }
        update_research_points(owner);
        const bool is_instant = owner.options.is_enabled(player_option::instant_research);
        const bool has_infinite_points = owner.options.is_enabled(player_option::infinite_research_points);
        for (u32 i = 0; i < domains.size(); ++i)
        {
            const research_domain domain = static_cast<research_domain>(i);
            if (domains[i].update_acquiring_tier(elapsed_seconds, has_infinite_points, is_instant).has_value())
            {
                owner.modifiers.update(simulation);
            }
            if (research_subject* completed = update_researching_subjects(simulation, owner, domain, elapsed_seconds))
            {
                on_research_subject_completed(simulation, owner, *completed);
            }
        }
    }

    research_subject* player_research::update_researching_subjects(simulation& simulation, player& owner,
                                                                   research_domain domain, f32 elapsed_seconds)
    {
        std::vector<entity_id>& queue = owner.command_state.research_queues[static_cast<u32>(domain)];
        const player_research_domain& state = get_domain(domain);
        const bool ignores_tiers = owner.options.is_enabled(player_option::ignore_research_tiers);
        const bool has_infinite_points = owner.options.is_enabled(player_option::infinite_research_points);
        const bool ignores_prerequisites = owner.options.is_enabled(player_option::ignore_research_prerequisites);
        for (auto queued = queue.begin(); queued != queue.end(); ++queued)
        {
            research_subject* subject = find_player_research_subject(owner, *queued);
            // A saved queue may name what is not researching: it never advances.
            if (subject == nullptr || !subject->is_researching())
            {
                continue;
            }
            const research_subject_definition& definition = *subject->get_definition();
            if (!ignores_prerequisites && !get_research_prerequisites_status(definition.prerequisites).is_ok())
            {
                continue;
            }
            const std::optional<u32> highest = state.get_highest_acquired_tier(false);
            if (!ignores_tiers &&
                (!highest.has_value() || definition.tier < 0 || static_cast<u32>(definition.tier) > *highest))
            {
                continue;
            }
            if (!has_infinite_points && definition.tier >= 0 &&
                static_cast<u32>(definition.tier) < state.tiers.size() &&
                std::floor(state.research_points) <
                    state.tiers[static_cast<u32>(definition.tier)].required_research_points)
            {
                continue;
            }
            if (!owner.options.is_enabled(player_option::instant_research))
            {
                const f32 time = get_player_research_subject_time(simulation, *this, definition);
                subject->research_progress += time > 0.f ? elapsed_seconds / time : 1.f;
                if (subject->research_progress < 1.f)
                {
                    return nullptr;
                }
            }
            subject->status = research_subject_status::completed;
            subject->research_progress = 1.f;
            queue.erase(queued);
            return subject;
        }
        return nullptr;
    }

    void player_research::complete_research_subject(simulation& simulation, player& owner, research_subject& subject)
    {
        if (subject.is_research_completed())
        {
            return;
        }
        subject.research_progress = 1.f;
        subject.status = research_subject_status::completed;
        std::vector<entity_id>& queue =
            owner.command_state.research_queues[static_cast<u32>(subject.get_definition()->domain)];
        const auto queued = std::find(queue.begin(), queue.end(), subject.get_id());
        if (queued != queue.end())
        {
            queue.erase(queued);
        }
        on_research_subject_completed(simulation, owner, subject);
    }

    void player_research::on_research_subject_completed(simulation& simulation, player& owner,
                                                        research_subject& subject)
    {
        const research_subject_definition& definition = *subject.get_definition();
        const std::string& id = definition.get_id().get_text();
        erase_research_subject_id(researching_research_subjects, id);
        if (std::find(completed_research_subjects.begin(), completed_research_subjects.end(), id) ==
            completed_research_subjects.end())
        {
            completed_research_subjects.push_back(id);
        }
        subject.start_price = {};
        // What depends on research is worked out again: the culture rates,
        // the modifiers, supply and limits, the home planet's level, every
        // planet's culture modifiers and the owner's structure lists.
        owner.culture.update_from_research(owner);
        owner.modifiers.update(simulation);
        owner.units.update_supply_and_limits();
        owner.home_planet.update_current_level(owner.get_definition()->home_planet, *this);
        for (unit* each : simulation.get_units().get_all_units())
        {
            planet_data* data = each->get_planet_data();
            if (data == nullptr)
            {
                continue;
            }
            data->update_culture_modifier_values(simulation);
            if (each->get_owner_player() == &owner)
            {
                data->update_structure_lists();
            }
        }
        simulation.get_event_listener().handle_research_changed(owner, definition.domain);
    }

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
        // Starting needs only the points the player will have.
        if (std::floor(std::max(tiers.research_points, tiers.future_research_points)) <
            tiers.tiers[tier].required_research_points)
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
        query.tier_status = get_player_start_acquire_tier_status(owner, domain, tier);
        if (!query.tier_status.is_ok())
        {
            return query;
        }
        if (tier > 0)
        {
            can_make_purchase_query purchase;
            purchase.can_acquire_research_tiers = true;
            if (purchase.add_research_tiers_to_acquire(owner, domain, tier - 1))
            {
                query.purchase_status = purchase.research_tiers_status;
            }
            query.lower_tiers_to_acquire = std::move(purchase.research_tiers_to_acquire);
        }
        if (query.purchase_status.is_ok())
        {
            query.purchase_status = get_consume_player_assets_status(owner, get_tier_price(owner, domain, tier));
        }
        return query;
    }

    simulation_query_status get_player_start_acquire_tier_status(const player& owner, research_domain domain, u32 tier)
    {
        const simulation_query_status status =
            owner.research.get_start_acquire_tier_status(owner.has_lost(), domain, tier);
        if (status == make_insufficient_research_points_status(domain) &&
            owner.options.is_enabled(player_option::infinite_research_points))
        {
            return simulation_query_status_type::ok;
        }
        return status;
    }

    void player_research::start_acquire_tier(player& owner, const can_start_acquire_research_tier_query& query,
                                             research_domain domain, u32 tier)
    {
        VELK_ASSERT(query.get_status().is_ok());
        get_domain(domain).start_acquire_tier(tier);
        for (const auto& [lower_domain, lower_tier] : query.lower_tiers_to_acquire)
        {
            get_domain(lower_domain).start_acquire_tier(lower_tier);
        }
        consume_player_assets(owner, get_tier_price(owner, domain, tier));
    }

    simulation_query_status player_research::cancel_acquire_tier(simulation& simulation, player& owner,
                                                                 research_domain domain, u32 tier)
    {
        player_research_domain& state = get_domain(domain);
        const bool had_progress = state.is_tier_valid(tier) && state.tiers[tier].acquiring_percentage > 0.f;
        const simulation_query_status status = state.cancel_acquire_tier(owner.has_lost(), tier);
        if (status.is_ok())
        {
            give_player_assets(owner, get_refund_asset_values(simulation.get_uniforms().player,
                                                              get_tier_price(owner, domain, tier), !had_progress));
        }
        return status;
    }

    asset_values player_research::get_tier_price(const player& owner, research_domain domain, u32 tier)
    {
        const player_definition* definition = owner.get_definition();
        const u32 index = static_cast<u32>(domain);
        if (definition == nullptr || !definition->research.has_value() ||
            index >= definition->research->research_domains.size())
        {
            return {};
        }
        const std::vector<research_tier_definition>& tiers =
            definition->research->research_domains[index].research_tiers;
        return tier < tiers.size() ? tiers[tier].price : asset_values{};
    }

    void serialize_player_research(serializer& s, player_research& research)
    {
        const bool is_default =
            !s.is_reading() && research.completed_research_subjects.empty() &&
            research.researching_research_subjects.empty() &&
            std::all_of(research.domains.begin(), research.domains.end(),
                        [](const player_research_domain& domain) { return domain == player_research_domain{}; });
        bool is_present = !s.is_reading() && !is_default;
        if (s.is_reading())
        {
            s.get_reader().read_presence("research", is_present);
        }
        else
        {
            s.get_writer().write_presence("research", is_present);
        }
        if (!is_present)
        {
            return;
        }
        begin_object(s, "research");
        begin_object(s, "domains");
        serialize_object(s, "civilian", research.domains[static_cast<u32>(research_domain::civilian)]);
        serialize_object(s, "military", research.domains[static_cast<u32>(research_domain::military)]);
        end_object(s);
        serialize_optional_vector(s, "completed_research_subjects", research.completed_research_subjects);
        serialize_optional_vector(s, "researching_research_subjects", research.researching_research_subjects);
        end_object(s);
    }

    u32 make_checksum(const player_research& research)
    {
        // A player without research adds nothing.
        u32 domains = 0;
        u32 weight = 1;
        for (const player_research_domain& domain : research.domains)
        {
            if (!(domain == player_research_domain{}))
            {
                domains +=
                    weight * (make_list_checksum(domain.tiers,
                                                 [](const player_research_tier& tier) {
                                                     return static_cast<u32>(tier.status) +
                                                            fletcher32_of(tier.acquiring_percentage);
                                                 }) +
                              fletcher32_of(domain.research_points) + fletcher32_of(domain.future_research_points) +
                              fletcher32_of(domain.rate_additive) + fletcher32_of(domain.rate_scalar));
            }
            ++weight;
        }
        const auto ids = [](const std::vector<std::string>& list) {
            return make_list_checksum(list, [](const std::string& id) { return make_text_checksum(id); });
        };
        return domains + ids(research.completed_research_subjects) + 3 * ids(research.researching_research_subjects);
    }
} // namespace velk
