#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;
    class validation_error_sink;

    // What research a player needs: a list of prerequisite sets, each a list
    // of research subject ids. The list is met when one of its sets is met,
    // and a set is met when every subject in it is; an empty list is always
    // met.
    struct research_prerequisites
    {
        std::vector<std::vector<std::string>> sets;

        friend bool operator==(const research_prerequisites&, const research_prerequisites&) = default;

        bool empty() const { return sets.empty(); }

        // Whether the list is met by the subjects given as met.
        bool is_met_by(const std::vector<std::string>& met_subjects) const;

        // Every set must hold a subject ("'research_prerequisites_set.size'
        // must be > 0" and "research_prequisites cannot contain a set that
        // is empty."), every id must name a loaded research subject and,
        // with a highest allowed tier, none may be of a higher tier.
        void validate(validation_error_sink& errors, std::optional<i32> max_tier = std::nullopt) const;
    };

    // The sets as an array of arrays of research subject ids, under a key
    // that is left out when the list is empty; a missing key reads as empty.
    void serialize(serializer& s, std::string_view key, research_prerequisites& prerequisites);
    // The sets as an element of the enclosing array (always written).
    void serialize_element(serializer& s, research_prerequisites& prerequisites);

    // The position-weighted sum over the sets of the position-weighted sum
    // over their ids of each id's text checksum.
    u32 make_checksum(const research_prerequisites& prerequisites);

    // An array whose items refer to the shared "prerequisites" definition
    // (one set: an array of research subject ids).
    json_schema_property make_json_schema_research_prerequisites();
    // The shared "prerequisites" definition itself.
    json_schema_property make_json_schema_research_prerequisites_set();
} // namespace velk
