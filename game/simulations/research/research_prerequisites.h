#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class serializer;
    class validation_error_sink;

    // What research a player needs: a list of prerequisite sets, each a list
    // of research subject ids. Meeting them and their checks come with the
    // research.
    struct research_prerequisites
    {
        std::vector<std::vector<std::string>> sets;

        friend bool operator==(const research_prerequisites&, const research_prerequisites&) = default;

        // Reports its problems (none are checked yet).
        void validate(validation_error_sink& errors) const;
    };

    // The sets as an array of arrays of research subject ids, under a key or
    // as an element of the enclosing array.
    void serialize(serializer& s, std::string_view key, research_prerequisites& prerequisites);
    void serialize_element(serializer& s, research_prerequisites& prerequisites);
} // namespace velk
