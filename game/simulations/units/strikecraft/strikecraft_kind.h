#pragma once

#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <string_view>

namespace velk
{
    class serializer;
    struct resolve_references_params;

    // A reference from data to a strikecraft kind of the uniforms group
    // "strikecraft": its name, resolved after loading to the kind's position.
    class strikecraft_kind
    {
      public:
        strikecraft_kind() = default;
        explicit strikecraft_kind(hashed_string name) : _name(std::move(name)) {}

        const hashed_string& get_name() const { return _name; }
        // Takes the name and forgets the resolved index.
        void set_name(hashed_string name);

        bool has_uniforms_index() const { return _uniforms_index.has_value(); }
        // Asserts that the kind is resolved.
        u64 uniforms_index() const;

        // The first kind of that name; a name the group lacks adds
        // "strikecraft_kind not found : {}" to the params' errors and
        // resolves to index 0.
        void resolve_uniforms_index(resolve_references_params& params);

      private:
        hashed_string _name;
        std::optional<u64> _uniforms_index;
    };

    // The kind as its name under a key or as a string element; reading
    // forgets the resolved index.
    void serialize(serializer& s, std::string_view key, strikecraft_kind& kind);
    void serialize_element(serializer& s, strikecraft_kind& kind);
} // namespace velk
