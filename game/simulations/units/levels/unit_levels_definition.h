#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/levels/unit_levels_type.h"
#include "game/simulations/units/modifiers/unit_modifier_type.h"
#include "game/simulations/weapons/weapon_modifier_type.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;
    class validation_error_sink;

    // An additive and a scalar value per modifier type.
    template <std::size_t Count> using level_modifier_values = std::array<std::pair<f32, f32>, Count>;

    // One level of a unit: the experience to the next level and the unit
    // and weapon modifiers the unit has while at it.
    struct unit_level_definition
    {
        std::optional<f32> experience_to_next_level;
        std::optional<level_modifier_values<static_cast<std::size_t>(unit_modifier_type::count)>> unit_modifiers;
        std::optional<level_modifier_values<static_cast<std::size_t>(weapon_modifier_type::count)>> weapon_modifiers;
    };

    // "experience_to_next_level", "unit_modifiers", "weapon_modifiers", each
    // optional; a modifiers object holds "additive_values" and
    // "scalar_values", each keyed by the type names, values written when not 0.
    void serialize(serializer& s, unit_level_definition& level);
    // F(experience) + 1 when set, then the ordered sums of F of the modifier pairs.
    u32 make_checksum(const unit_level_definition& level);

    // The levels part of a unit definition.
    struct unit_levels_definition
    {
        unit_levels_type type = unit_levels_type::experience;
        std::vector<unit_level_definition> levels;
    };

    // "type", "levels".
    void serialize(serializer& s, unit_levels_definition& definition);
    // The type + the ordered sum of the levels' checksums.
    u32 make_checksum(const unit_levels_definition& definition);
    json_schema_property make_json_schema_unit_levels_definition();
    // The level count and every level's experience and modifiers by type.
    void validate_unit_levels_definition(const unit_levels_definition& definition, validation_error_sink& errors);
} // namespace velk
