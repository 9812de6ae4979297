#pragma once

#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velk
{
    class serializer;
    struct resolve_references_params;

    // A name of the uniforms group "unit_tag" that data refers to. After
    // loading it is resolved once to the position of its entry in the group,
    // and from then on tags compare and count by that index only.
    class unit_tag
    {
      public:
        unit_tag() = default;
        explicit unit_tag(hashed_string name) : _name(std::move(name)) {}

        const hashed_string& get_name() const { return _name; }
        void set_name(hashed_string name);

        bool has_uniforms_index() const { return _uniforms_index.has_value(); }
        // Asserts that the tag is resolved.
        u64 uniforms_index() const;

        // Looks the name up in the params' unit tag uniforms. An empty name
        // ("unit_tag:{owner} is empty") or a name the group lacks
        // ("unit_tag:{name} not found in uniforms: {owner}") adds one error
        // and resolves to index 0, so later code always sees a valid index.
        void resolve_uniforms_index(resolve_references_params& params, std::string_view owner);

        // Both tags must be resolved; equal indices are equal tags.
        bool operator==(const unit_tag& rhs) const;

      private:
        hashed_string _name;
        std::optional<u64> _uniforms_index;
    };

    // The tag as its name, a string element of the enclosing array; reading
    // forgets the resolved index.
    void serialize_element(serializer& s, unit_tag& tag);

    // Whether some tag of a equals some tag of b (false for an empty a).
    bool unit_tags_contain_any(const std::vector<unit_tag>& a, const std::vector<unit_tag>& b);

    // The position-weighted sum of the tags' name checksums.
    u32 make_checksum_unit_tags(const std::vector<unit_tag>& tags);
} // namespace velk
