#pragma once

#include "engine/localization/localized_text.h"
#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/planets/planet_surveying_rewards.h"
#include "game/uniforms/uniforms_entry_reference.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class game_uniforms;
    class serializer;

    inline constexpr std::size_t max_planet_type_count = 50;

    // A kind of planet of the planet uniforms: its name, display name, what
    // surveying yields at each level (the number of levels is the surveying
    // track's maximum) and two switches.
    struct planet_type_definition
    {
        std::string name;
        resource_ptr<localized_text> localized_name;
        std::vector<planet_surveying_rewards> surveying_track_levels;
        bool can_have_planet_elevators = true;
        bool can_have_artifacts = true;
    };

    // "name", "localized_name", "surveying_track_levels" (only when not
    // empty), and the two switches, written only when false.
    void serialize(serializer& s, planet_type_definition& definition);
    // The name's and the localized name's text checksums, the levels
    // position-weighted, plus 1 per switch that is on.
    u32 make_checksum(const planet_type_definition& definition);

    // A reference from data to a planet type: its name, resolved after
    // loading to the type's position in the planet uniforms.
    class planet_type : public uniforms_entry_reference
    {
      public:
        using uniforms_entry_reference::uniforms_entry_reference;

        // The index of the first type of that name; a name the uniforms lack
        // adds "planet_type not found in uniforms: {}" to the errors and
        // leaves the index unset.
        void resolve_uniforms_index(const game_uniforms* uniforms, std::vector<std::string>& errors);

        // Asserts that the type is resolved.
        u64 uniforms_index() const { return get_resolved_uniforms_index(); }

        // Both must be resolved; equal positions are equal types. An
        // unresolved side compares unequal.
        friend bool operator==(const planet_type& a, const planet_type& b)
        {
            return a.has_uniforms_index() && b.has_uniforms_index() && a.is_same_resolved_entry(b);
        }
    };

    // The reference as its name under the key; reading forgets the index.
    void serialize(serializer& s, std::string_view key, planet_type& type);
} // namespace velk
