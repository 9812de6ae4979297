#pragma once

#include <string>

namespace velk
{
    class serializer;
    class action_validation_params;

    // One line of an action's tooltip. Its fields come with the action
    // effects; so far it is an empty record.
    struct action_tooltip_line
    {
        friend bool operator==(const action_tooltip_line&, const action_tooltip_line&) = default;

        // Checks the ids the line names against the data source (none yet).
        void validate(action_validation_params& params, const std::string& name) const;
    };

    void serialize(serializer& s, action_tooltip_line& line);
} // namespace velk
