#pragma once

#include "engine/collections/inplace_vector.h"
#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/units/structures/structure_planet_modifier_definition.h"
#include "game/simulations/units/structures/structure_role.h"
#include "game/simulations/units/structures/structure_slot_type.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace velk
{
    class ability_definition;
    class json_schema_property;
    class player;
    class serializer;
    class unit_definition;
    class validation_error_sink;

    inline constexpr std::size_t max_structure_role_count = 5;

    // How many structure slots a structure needs once the research is met.
    struct structure_slots_required
    {
        research_prerequisites prerequisites;
        i32 slots_required = 0;
    };

    // "prerequisites", "slots_required".
    void serialize(serializer& s, structure_slots_required& entry);

    // The structure part of a unit definition: the slot type it occupies and
    // how many slots, its roles, the asteroid asset it sits on, the planet
    // modifiers it grants and a few interface settings.
    struct structure_definition
    {
        std::optional<structure_slot_type> slot_type;
        std::optional<structure_slot_type> virtual_slot_type;
        std::vector<structure_slots_required> slots_required_table;
        inplace_vector<structure_role, max_structure_role_count> roles;
        // One flag per role, set from the roles when they are read.
        std::array<bool, max_structure_role_count> has_role = {};
        std::optional<asset_type> asteroid_asset_type;
        std::vector<structure_planet_modifier_definition> planet_modifiers;
        hashed_string build_group_id;
        std::vector<resource_ptr<ability_definition>> abilities_for_range_in_build_rendering;
        bool requires_any_research_points_to_build = false;

        // Whether a unit of the definition may be built as a real structure.
        bool can_be_structure() const { return true; }

        bool has(structure_role role) const { return has_role[static_cast<std::size_t>(role)]; }
        // Sets the role flags from the roles.
        void update_role_flags();

        // 0 without a player; otherwise the slots of the last table entry
        // whose prerequisites the player meets, or 0 when none.
        i32 get_slots_required(const player* player) const;
    };

    // "slot_type", "virtual_slot_type"; with a slot type the slots ("slots_required"
    // for a one-entry table, else "slots_required_table"), "roles",
    // "asteroid_asset_type" and "planet_modifiers"; then "build_group_id",
    // "abilities_for_range_in_build_rendering" and "requires_any_research_points_to_build".
    void serialize(serializer& s, structure_definition& definition);
    // The weighted sum of the slot types, the table, the roles, the asset
    // type, the planet modifiers and the research flag.
    u32 make_checksum(const structure_definition& definition);
    json_schema_property make_json_schema_structure_definition();
    // What the structure needs of its unit definition and of its own table.
    void validate_structure_definition(const structure_definition& structure, validation_error_sink& errors,
                                       const unit_definition& definition);
} // namespace velk
