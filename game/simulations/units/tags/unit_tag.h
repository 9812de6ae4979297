#pragma once

#include "engine/utility/integer_types.h"
#include "game/uniforms/uniforms_entry_reference.h"

#include <string_view>
#include <vector>

namespace velk
{
    class serializer;
    struct resolve_references_params;

    // A name of the uniforms group "unit_tag" that data refers to. After
    // loading it is resolved once to the position of its entry in the group,
    // and from then on tags compare and count by that index only.
    class unit_tag : public uniforms_entry_reference
    {
      public:
        using uniforms_entry_reference::uniforms_entry_reference;

        // Asserts that the tag is resolved.
        u64 uniforms_index() const { return get_resolved_uniforms_index(); }

        // Looks the name up in the params' unit tag uniforms. An empty name
        // ("unit_tag:{owner} is empty") or a name the group lacks
        // ("unit_tag:{name} not found in uniforms: {owner}") adds one error
        // and resolves to index 0, so later code always sees a valid index.
        void resolve_uniforms_index(resolve_references_params& params, std::string_view owner);

        // Both tags must be resolved; equal indices are equal tags.
        bool operator==(const unit_tag& rhs) const;
    };

    // The tag as its name, a string element of the enclosing array; reading
    // forgets the resolved index.
    void serialize_element(serializer& s, unit_tag& tag);

    // Whether some tag of a equals some tag of b (false for an empty a).
    bool unit_tags_contain_any(const std::vector<unit_tag>& a, const std::vector<unit_tag>& b);

    // The position-weighted sum of the tags' name checksums.
    u32 make_checksum_unit_tags(const std::vector<unit_tag>& tags);
} // namespace velk
