#pragma once

#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/planets/planet_track_type.h"
#include "game/simulations/research/research_prerequisites.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace velk
{
    class serializer;
    class validation_error_sink;

    // Whether the track is bought with assets and time (every track but surveying).
    constexpr bool is_planet_development_track(planet_track_type type)
    {
        return type < planet_track_type::surveying;
    }

    // The most planet component slots a level may give.
    inline constexpr u64 max_planet_component_slot_count = 6;

    // What one level of a development track gives and which research it
    // needs. Each value belongs to one track (see the validation); every
    // number defaults to 0.
    struct planet_track_level_definition
    {
        research_prerequisites prerequisites;
        u64 max_planet_component_slots = 0;
        i32 max_military_structure_slots = 0;
        i32 max_civilian_structure_slots = 0;
        f32 max_health_points = 0.f;
        f32 health_points_restore_rate = 0.f;
        f32 max_shield_points = 0.f;
        f32 shield_points_restore_rate = 0.f;
        f32 credits_income_rate = 0.f;
        f32 metal_income_rate = 0.f;
        f32 crystal_income_rate = 0.f;
        u64 structure_builder_count = 0;
        i32 civilian_research_points = 0;
        i32 military_research_points = 0;
        f32 civilian_research_rate_scalar = 0.f;
        f32 military_research_rate_scalar = 0.f;
        // The unit mutation the planet holds at this level.
        std::optional<hashed_string> mutation;

        friend bool operator==(const planet_track_level_definition&, const planet_track_level_definition&) = default;
    };

    // The keys in field order, each number only when not 0, "mutation" only when set.
    void serialize(serializer& s, planet_track_level_definition& definition);
    // The prerequisites, F(component slots), the slot counts raw, F of the
    // seven point and income values, F(builder count), the research points
    // raw, F of the two rate scalars and the mutation's text checksum.
    u32 make_checksum(const planet_track_level_definition& definition);

    // The level's checks on the given track: a value of the track must be at
    // least 0 (component slots at most 6), a value of another track must be
    // 0. Asks for a track; the mutation is left to the mutation uniforms.
    void validate_planet_track_level_definition(const planet_track_level_definition& definition,
                                                planet_track_type track_type, validation_error_sink& errors);

    // The levels of each track, indexed by track type; surveying has none
    // here (its levels are the planet type's).
    struct planet_development_tracks_definition
    {
        std::array<std::vector<planet_track_level_definition>, static_cast<std::size_t>(planet_track_type::count)>
            tracks;

        friend bool operator==(const planet_development_tracks_definition&,
                               const planet_development_tracks_definition&) = default;

        const std::vector<planet_track_level_definition>& get_levels(planet_track_type type) const;
        // The highest level of a development track: its level count - 1, or 0
        // without levels.
        i32 get_max_level(planet_track_type type) const;
    };

    // One array per track name, each only when not empty.
    void serialize(serializer& s, std::string_view key, planet_development_tracks_definition& definition);
    // The same, present only when a track has levels; a missing key reads
    // as no levels.
    void serialize_optional_planet_development_tracks(serializer& s, std::string_view key,
                                                      planet_development_tracks_definition& definition);
    // Each track's levels position-weighted.
    u32 make_checksum(const planet_development_tracks_definition& definition);
    // Every level checked on its track; surveying must be empty, every
    // development track needs a level, level 0 needs no research (and on
    // logistics builder ships when it gives civilian slots), and slots and
    // builder counts never shrink from one level to the next.
    void validate_planet_development_tracks_definition(const planet_development_tracks_definition& definition,
                                                       validation_error_sink& errors);
} // namespace velk
