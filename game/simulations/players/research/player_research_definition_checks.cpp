#include "game/simulations/players/research/player_research_definition_checks.h"

#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/research/research_domain_definition.h"
#include "game/simulations/research/research_domain.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/research/research_subject_definition.h"
#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    namespace
    {
        bool is_research_subject_listed(const std::vector<resource_ptr<research_subject_definition>>& list,
                                        const std::string& id)
        {
            return std::any_of(list.begin(), list.end(), [&id](const resource_ptr<research_subject_definition>& each) {
                return each.get_id().get_text() == id;
            });
        }
    } // namespace

    void validate_research_subjects_in_player(const research_prerequisites& prerequisites,
                                              validation_error_sink& errors, const player_definition& player)
    {
        for (const std::vector<std::string>& set : prerequisites.sets)
        {
            for (const std::string& id : set)
            {
                if (!player.research.has_value() || !is_research_subject_listed(player.research->research_subjects, id))
                {
                    errors.add_error(
                        fmt::format("research_subject({}) not found in player({})", id, player.get_id().get_text()));
                }
            }
        }
    }

    void validate_research_subject_with_player(const research_subject_definition& subject,
                                               validation_error_sink& errors, const player_definition& player)
    {
        validate_research_subjects_in_player(subject.prerequisites, errors, player);
        const u32 domain = static_cast<u32>(subject.domain);
        if (!player.research.has_value() || domain >= player.research->research_domains.size() ||
            !player.research->research_domains[domain].has_field(subject.field))
        {
            errors.add_error(
                fmt::format("research_field '{}' not found in player '{}'", subject.field, player.get_id().get_text()));
        }
    }

    void validate_player_research_definition(validation_error_sink& errors, const player_definition& player,
                                             unsigned long long max_tier_count)
    {
        if (!player.research.has_value())
        {
            return;
        }
        const player_research_definition& research = *player.research;
        for (const research_domain domain : {research_domain::military, research_domain::civilian})
        {
            const research_domain_definition& definition = research.research_domains[static_cast<u32>(domain)];
            if (definition.research_tiers.size() != max_tier_count)
            {
                errors.add_error(fmt::format("tier count ({}) != max_tier_count ({})", definition.research_tiers.size(),
                                             max_tier_count));
            }
            for (const research_field_definition& field : definition.research_fields)
            {
                validate_research_field_coords(field.id, errors, research.research_subjects);
            }
        }
        for (const resource_ptr<research_subject_definition>& reference : research.research_subjects)
        {
            if (const research_subject_definition* subject = reference.get())
            {
                validate_research_subject_with_player(*subject, errors, player);
            }
        }
        for (const resource_ptr<research_subject_definition>& each : research.faction_research_subjects)
        {
            if (!is_research_subject_listed(research.research_subjects, each.get_id().get_text()))
            {
                errors.add_error(
                    fmt::format("{} found in faction list but not in base list", each.get_id().get_text()));
            }
        }
    }
} // namespace velk
