#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <string>
#include <vector>

namespace velk
{
    class localized_text_factory;
    class serializer;

    // A list of texts named by the beginning of their ids ("names.planet."),
    // for generated names and the like. The indices are found when the
    // owner resolves its references.
    struct localized_text_prefix_list
    {
        // Replaces the cached indices by those of the texts whose ids begin
        // with the prefix.
        void resolve(const localized_text_factory& factory);

        std::string id_prefix;
        // Empty until resolved.
        std::optional<std::vector<u64>> text_indices;
    };

    void serialize(serializer& s, localized_text_prefix_list& list);
} // namespace velk
