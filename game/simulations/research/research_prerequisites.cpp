#include "game/simulations/research/research_prerequisites.h"

#include "engine/resources/resource_factory.h"
#include "engine/resources/resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/checksum.h"
#include "game/simulations/research/research_subject_definition.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    bool research_prerequisites::is_met_by(const std::vector<std::string>& met_subjects) const
    {
        if (sets.empty())
        {
            return true;
        }
        return std::any_of(sets.begin(), sets.end(), [&](const std::vector<std::string>& set) {
            return std::all_of(set.begin(), set.end(), [&](const std::string& subject) {
                return std::find(met_subjects.begin(), met_subjects.end(), subject) != met_subjects.end();
            });
        });
    }

    void research_prerequisites::validate(validation_error_sink& errors, std::optional<i32> max_tier) const
    {
        resource_factory* subjects = resource_ptr<research_subject_definition>::s_factory;
        for (const std::vector<std::string>& set : sets)
        {
            if (set.empty())
            {
                errors.add_error("'research_prerequisites_set.size' must be > 0");
            }
            for (const std::string& subject : set)
            {
                if (subjects == nullptr)
                {
                    continue;
                }
                const resource_id id(subject);
                const bool exists =
                    subjects->check_id(id, [&errors](std::string_view message) { errors.add_error(message); });
                if (!exists || !max_tier.has_value())
                {
                    continue;
                }
                const auto* definition = static_cast<const research_subject_definition*>(subjects->get(id, nullptr));
                if (definition != nullptr && definition->tier > *max_tier)
                {
                    errors.add_error(fmt::format("prereq '{}' tier must be <= {}", subject, *max_tier));
                }
            }
            if (set.empty())
            {
                errors.add_error("research_prequisites cannot contain a set that is empty.");
            }
        }
    }

    void serialize(serializer& s, std::string_view key, research_prerequisites& prerequisites)
    {
        serialize_optional_vector(s, key, prerequisites.sets);
    }

    void serialize_element(serializer& s, research_prerequisites& prerequisites)
    {
        serialize_vector_element(s, prerequisites.sets);
    }

    u32 make_checksum(const research_prerequisites& prerequisites)
    {
        return make_list_checksum(prerequisites.sets, [](const std::vector<std::string>& set) {
            return make_list_checksum(set, [](const std::string& subject) { return make_text_checksum(subject); });
        });
    }

    json_schema_property make_json_schema_research_prerequisites()
    {
        return json_schema_property::from_items(json_schema_items::from_property(
            json_schema_property::from_ref(make_json_schema_def_ref("prerequisites"))));
    }

    json_schema_property make_json_schema_research_prerequisites_set()
    {
        return json_schema_property::from_items(
            json_schema_items::from_property(json_schema_property::from_type(json_schema_type::string)));
    }
} // namespace velk
