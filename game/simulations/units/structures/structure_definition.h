#pragma once

#include <optional>
#include <string>

namespace velk
{
    class serializer;

    // The structure part of a unit definition: the unit can be a structure.
    // So far whether it sits on an asteroid (it then names the asset it
    // extracts); the other fields come with the structures.
    struct structure_definition
    {
        // "credits", "metal" or "crystal" when the structure sits on an
        // asteroid.
        std::optional<std::string> asteroid_asset_type;

        // Whether a unit of the definition may be built as a real structure;
        // every structure part allows it until the structures' own rule lands.
        bool can_be_structure() const { return true; }
    };

    // "asteroid_asset_type" (optional).
    void serialize(serializer& s, structure_definition& definition);
} // namespace velk
