#include "game/simulations/planets/planet_track_level_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        // A value of a level, the track that may set it and its value as a double for the checks.
        struct planet_track_level_field
        {
            std::string_view name;
            planet_track_type track;
            f64 (*value)(const planet_track_level_definition&);
        };

        const std::array<planet_track_level_field, 14> planet_track_level_fields = {{
            {"max_planet_component_slots", planet_track_type::logistics,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.max_planet_component_slots); }},
            {"max_military_structure_slots", planet_track_type::defense,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.max_military_structure_slots); }},
            {"max_civilian_structure_slots", planet_track_type::logistics,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.max_civilian_structure_slots); }},
            {"health_points_restore_rate", planet_track_type::defense,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.health_points_restore_rate); }},
            {"max_shield_points", planet_track_type::defense,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.max_shield_points); }},
            {"shield_points_restore_rate", planet_track_type::defense,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.shield_points_restore_rate); }},
            {"credits_income_rate", planet_track_type::commerce,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.credits_income_rate); }},
            {"metal_income_rate", planet_track_type::mining,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.metal_income_rate); }},
            {"crystal_income_rate", planet_track_type::mining,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.crystal_income_rate); }},
            {"structure_builder_count", planet_track_type::logistics,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.structure_builder_count); }},
            {"civilian_research_points", planet_track_type::research,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.civilian_research_points); }},
            {"military_research_points", planet_track_type::research,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.military_research_points); }},
            {"civilian_research_rate_scalar", planet_track_type::research,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.civilian_research_rate_scalar); }},
            {"military_research_rate_scalar", planet_track_type::research,
             [](const planet_track_level_definition& d) { return static_cast<f64>(d.military_research_rate_scalar); }},
        }};
    } // namespace

    void serialize(serializer& s, planet_track_level_definition& definition)
    {
        serialize(s, "prerequisites", definition.prerequisites);
        serialize_size_with_default(s, "max_planet_component_slots", definition.max_planet_component_slots, 0);
        serialize_i32_with_default(s, "max_military_structure_slots", definition.max_military_structure_slots, 0);
        serialize_i32_with_default(s, "max_civilian_structure_slots", definition.max_civilian_structure_slots, 0);
        serialize_float_with_default(s, "max_health_points", definition.max_health_points, 0.f);
        serialize_float_with_default(s, "health_points_restore_rate", definition.health_points_restore_rate, 0.f);
        serialize_float_with_default(s, "max_shield_points", definition.max_shield_points, 0.f);
        serialize_float_with_default(s, "shield_points_restore_rate", definition.shield_points_restore_rate, 0.f);
        serialize_float_with_default(s, "credits_income_rate", definition.credits_income_rate, 0.f);
        serialize_float_with_default(s, "metal_income_rate", definition.metal_income_rate, 0.f);
        serialize_float_with_default(s, "crystal_income_rate", definition.crystal_income_rate, 0.f);
        serialize_size_with_default(s, "structure_builder_count", definition.structure_builder_count, 0);
        serialize_i32_with_default(s, "civilian_research_points", definition.civilian_research_points, 0);
        serialize_i32_with_default(s, "military_research_points", definition.military_research_points, 0);
        serialize_float_with_default(s, "civilian_research_rate_scalar", definition.civilian_research_rate_scalar, 0.f);
        serialize_float_with_default(s, "military_research_rate_scalar", definition.military_research_rate_scalar, 0.f);
        serialize_optional(s, "mutation", definition.mutation);
    }

    u32 make_checksum(const planet_track_level_definition& definition)
    {
        return make_checksum(definition.prerequisites) + fletcher32_of(definition.max_planet_component_slots) +
               static_cast<u32>(definition.max_military_structure_slots) +
               static_cast<u32>(definition.max_civilian_structure_slots) + fletcher32_of(definition.max_health_points) +
               fletcher32_of(definition.health_points_restore_rate) + fletcher32_of(definition.max_shield_points) +
               fletcher32_of(definition.shield_points_restore_rate) + fletcher32_of(definition.credits_income_rate) +
               fletcher32_of(definition.metal_income_rate) + fletcher32_of(definition.crystal_income_rate) +
               fletcher32_of(definition.structure_builder_count) +
               static_cast<u32>(definition.civilian_research_points) +
               static_cast<u32>(definition.military_research_points) +
               fletcher32_of(definition.civilian_research_rate_scalar) +
               fletcher32_of(definition.military_research_rate_scalar) +
               (definition.mutation.has_value() ? make_text_checksum(definition.mutation->get_text()) : 0u);
    }

    void validate_planet_track_level_definition(const planet_track_level_definition& definition,
                                                planet_track_type track_type, validation_error_sink& errors)
    {
        definition.prerequisites.validate(errors);
        for (const planet_track_level_field& field : planet_track_level_fields)
        {
            const f64 value = field.value(definition);
            if (field.track == track_type)
            {
                if (!(value >= 0.0))
                {
                    errors.add_error(fmt::format("'{}' must be >= 0", field.name));
                }
                if (field.name == "max_planet_component_slots" &&
                    definition.max_planet_component_slots > max_planet_component_slot_count)
                {
                    errors.add_error(fmt::format("'{}' must be <= {}", field.name, max_planet_component_slot_count));
                }
            }
            else if (value != 0.0)
            {
                errors.add_error(fmt::format("'{}' is not available for this track type", field.name));
            }
        }
    }

    const std::vector<planet_track_level_definition>& planet_development_tracks_definition::get_levels(
        planet_track_type type) const
    {
        static const std::vector<planet_track_level_definition> no_levels;
        const auto index = static_cast<std::size_t>(type);
        return VELK_CHECK(index < tracks.size()) ? tracks[index] : no_levels;
    }

    i32 planet_development_tracks_definition::get_max_level(planet_track_type type) const
    {
        VELK_ASSERT(is_planet_development_track(type));
        const std::vector<planet_track_level_definition>& levels = get_levels(type);
        return levels.empty() ? 0 : static_cast<i32>(levels.size() - 1);
    }

    void serialize(serializer& s, std::string_view key, planet_development_tracks_definition& definition)
    {
        begin_object(s, key);
        for (std::size_t i = 0; i < definition.tracks.size(); ++i)
        {
            serialize_optional_vector(s, to_string(static_cast<planet_track_type>(i)), definition.tracks[i]);
        }
        end_object(s);
    }

    void serialize_optional_planet_development_tracks(serializer& s, std::string_view key,
                                                      planet_development_tracks_definition& definition)
    {
        bool is_present = false;
        if (s.is_reading())
        {
            definition = {};
            s.get_reader().read_presence(key, is_present);
        }
        else
        {
            for (const std::vector<planet_track_level_definition>& levels : definition.tracks)
            {
                is_present = is_present || !levels.empty();
            }
            s.get_writer().write_presence(key, is_present);
        }
        if (is_present)
        {
            serialize(s, key, definition);
        }
    }

    u32 make_checksum(const planet_development_tracks_definition& definition)
    {
        u32 sum = 0;
        for (const std::vector<planet_track_level_definition>& levels : definition.tracks)
        {
            sum += make_list_checksum(levels,
                                      [](const planet_track_level_definition& level) { return make_checksum(level); });
        }
        return sum;
    }

    void validate_planet_development_tracks_definition(const planet_development_tracks_definition& definition,
                                                       validation_error_sink& errors)
    {
        for (std::size_t i = 0; i < definition.tracks.size(); ++i)
        {
            const auto type = static_cast<planet_track_type>(i);
            const std::vector<planet_track_level_definition>& levels = definition.tracks[i];
            if (!is_planet_development_track(type))
            {
                if (!levels.empty())
                {
                    errors.add_error(fmt::format("{} tracks are not defined per-player, but instead in planet.uniforms",
                                                 to_string(type)));
                }
                continue;
            }
            if (levels.empty())
            {
                errors.add_error("planet track must have at least one level");
            }
            for (std::size_t level = 0; level < levels.size(); ++level)
            {
                const planet_track_level_definition& current = levels[level];
                validate_planet_track_level_definition(current, type, errors);
                if (level == 0)
                {
                    if (!current.prerequisites.empty())
                    {
                        errors.add_error("first level must not have research prerequisites");
                    }
                    if (type == planet_track_type::logistics && current.max_civilian_structure_slots >= 1 &&
                        current.structure_builder_count == 0)
                    {
                        errors.add_error("first logistics level must have structure_builder_count > 0 (or no "
                                         "structures will be buildable)");
                    }
                    continue;
                }
                const planet_track_level_definition& previous = levels[level - 1];
                if (current.max_civilian_structure_slots < previous.max_civilian_structure_slots)
                {
                    errors.add_error("max_civilian_structure_slots cannot decrease at higher levels");
                }
                if (current.max_military_structure_slots < previous.max_military_structure_slots)
                {
                    errors.add_error("max_military_structure_slots cannot decrease at higher levels");
                }
                if (current.structure_builder_count < previous.structure_builder_count)
                {
                    errors.add_error("structure_builder_count cannot decrease at higher levels");
                }
            }
        }
    }
} // namespace velk
