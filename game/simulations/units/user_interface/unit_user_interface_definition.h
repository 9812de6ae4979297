#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/user_interface/pip_type.h"
#include "game/simulations/units/user_interface/selection_group_unit_type.h"
#include "game/simulations/units/user_interface/unit_bar_size.h"
#include "game/simulations/units/user_interface/unit_user_interface_under_cursor_type.h"

#include <optional>

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit_definition;
    class validation_error_sink;

    // The "user_interface" part of a unit definition: whether and how
    // players control and select the unit, which pip it counts as, how its
    // bars and cursor shape are drawn.
    struct unit_user_interface_definition
    {
        bool can_be_controlled = true;
        bool can_be_controlled_by_selected_planet = false;
        std::optional<velk::pip_type> pip_type;
        bool can_ever_be_selected = false;
        bool has_sub_selection_grouping = false;
        i32 selection_priority = 0;
        std::optional<velk::selection_group_unit_type> selection_group_unit_type;
        std::optional<u64> selection_window_partial_stack_size;
        bool can_move = false;
        bool can_rotate = false;
        bool can_attack = false;
        bool can_show_mesh_overlays = true;
        bool can_show_max_weapon_range_in_tactical_view = false;
        bool can_show_distance_to_plane_line = false;
        std::optional<unit_user_interface_under_cursor_type> under_cursor_type;
        unit_bar_size bar_size = unit_bar_size::normal;
        bool skip_as_zoom_target_when_zooming_in_from_far = false;
    };

    // The keys in file order, each left out at its default.
    void serialize(serializer& s, unit_user_interface_definition& definition);
    json_schema_property make_json_schema_unit_user_interface_definition();
    // What the switches need of the rest of the unit definition and its skins.
    void validate_unit_user_interface_definition(const unit_user_interface_definition& user_interface,
                                                 validation_error_sink& errors, const unit_definition& definition);
} // namespace velk
