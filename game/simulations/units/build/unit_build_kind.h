#pragma once

#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <string_view>

namespace velk
{
    class game_uniforms;
    class serializer;

    // A reference from data to a build kind of the uniforms group
    // "unit_build": its name, resolved after loading to the kind's position.
    class unit_build_kind
    {
      public:
        unit_build_kind() = default;
        explicit unit_build_kind(hashed_string name) : _name(std::move(name)) {}

        const hashed_string& get_name() const { return _name; }
        void set_name(hashed_string name);

        bool has_uniforms_index() const { return _uniforms_index.has_value(); }
        std::optional<u64> get_uniforms_index() const { return _uniforms_index; }

        // The first build kind of that name; a name the uniforms lack is
        // alerted ("build_kind not found : {}") and resolves to index 0.
        void resolve_uniforms_index(const game_uniforms* uniforms);

      private:
        hashed_string _name;
        std::optional<u64> _uniforms_index;
    };

    // The kind as its name under a key or as a string element; reading
    // forgets the resolved index.
    void serialize(serializer& s, std::string_view key, unit_build_kind& kind);
    void serialize_element(serializer& s, unit_build_kind& kind);
} // namespace velk
