#pragma once

#include "game/uniforms/uniforms_entry_reference.h"

#include <string_view>

namespace velk
{
    class game_uniforms;
    class serializer;

    // A reference from data to a build kind of the uniforms group
    // "unit_build": its name, resolved after loading to the kind's position.
    class unit_build_kind : public uniforms_entry_reference
    {
      public:
        using uniforms_entry_reference::uniforms_entry_reference;

        // The first build kind of that name; a name the uniforms lack is
        // alerted ("build_kind not found : {}") and resolves to index 0.
        void resolve_uniforms_index(const game_uniforms* uniforms);

        // Both kinds must be resolved; the same entry is the same kind.
        bool operator==(const unit_build_kind& rhs) const { return is_same_resolved_entry(rhs); }
    };

    // The kind as its name under a key or as a string element; reading
    // forgets the resolved index.
    void serialize(serializer& s, std::string_view key, unit_build_kind& kind);
    void serialize_element(serializer& s, unit_build_kind& kind);
} // namespace velk
