#pragma once

#include "engine/utility/integer_types.h"
#include "game/uniforms/uniforms_entry_reference.h"

#include <string_view>

namespace velk
{
    class serializer;
    struct resolve_references_params;

    // A reference from data to a strikecraft kind of the uniforms group
    // "strikecraft": its name, resolved after loading to the kind's position.
    class strikecraft_kind : public uniforms_entry_reference
    {
      public:
        using uniforms_entry_reference::uniforms_entry_reference;

        // Asserts that the kind is resolved.
        u64 uniforms_index() const { return get_resolved_uniforms_index(); }

        // The first kind of that name; a name the group lacks adds
        // "strikecraft_kind not found : {}" to the params' errors and
        // resolves to index 0.
        void resolve_uniforms_index(resolve_references_params& params);
    };

    // The kind as its name under a key or as a string element; reading
    // forgets the resolved index.
    void serialize(serializer& s, std::string_view key, strikecraft_kind& kind);
    void serialize_element(serializer& s, strikecraft_kind& kind);
} // namespace velk
