#include "game/simulations/units/user_interface/unit_user_interface_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/units/skins/unit_skin_requirement_checks.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/weapons/unit_weapons_definition.h"
#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, unit_user_interface_definition& definition)
    {
        serialize_bool_with_default(s, "can_be_controlled", definition.can_be_controlled, true);
        serialize_bool_with_default(s, "can_be_controlled_by_selected_planet",
                                    definition.can_be_controlled_by_selected_planet, false);
        serialize_optional(s, "pip_type", definition.pip_type);
        serialize_bool_with_default(s, "can_ever_be_selected", definition.can_ever_be_selected, false);
        serialize_i32_with_default(s, "selection_priority", definition.selection_priority, 0);
        serialize_bool_with_default(s, "has_sub_selection_grouping", definition.has_sub_selection_grouping, false);
        serialize_optional(s, "selection_group_unit_type", definition.selection_group_unit_type);
        serialize_optional_size(s, "selection_window_partial_stack_size",
                                definition.selection_window_partial_stack_size);
        serialize_bool_with_default(s, "can_move", definition.can_move, false);
        serialize_bool_with_default(s, "can_rotate", definition.can_rotate, false);
        serialize_bool_with_default(s, "can_attack", definition.can_attack, false);
        serialize_bool_with_default(s, "can_show_mesh_overlays", definition.can_show_mesh_overlays, true);
        serialize_bool_with_default(s, "can_show_max_weapon_range_in_tactical_view",
                                    definition.can_show_max_weapon_range_in_tactical_view, false);
        serialize_bool_with_default(s, "can_show_distance_to_plane_line", definition.can_show_distance_to_plane_line,
                                    false);
        serialize_optional(s, "under_cursor_type", definition.under_cursor_type);
        serialize_with_default(s, "bar_size", definition.bar_size, unit_bar_size::normal);
        serialize_bool_with_default(s, "skip_as_zoom_target_when_zooming_in_from_far",
                                    definition.skip_as_zoom_target_when_zooming_in_from_far, false);
    }

    json_schema_property make_json_schema_unit_user_interface_definition()
    {
        const auto boolean = [] { return json_schema_property::from_type(json_schema_type::boolean); };
        json_schema_object object;
        object.add_property("can_be_controlled", boolean());
        object.add_property("can_be_controlled_by_selected_planet", boolean());
        object.add_property("pip_type", json_schema_property::from_enum_values(get_enum_names<pip_type>()));
        object.add_property("can_ever_be_selected", boolean());
        object.add_property("selection_priority", json_schema_property::from_type(json_schema_type::integer));
        object.add_property("has_sub_selection_grouping", boolean());
        object.add_property("selection_group_unit_type",
                            json_schema_property::from_enum_values(get_enum_names<selection_group_unit_type>()));
        object.add_property_with_description("selection_window_partial_stack_size",
                                             json_schema_property::from_type(json_schema_type::integer),
                                             "max stack size if partial stacks is enabled");
        object.add_property("can_move", boolean());
        object.add_property("can_attack", boolean());
        object.add_property("can_rotate", boolean());
        object.add_property("can_show_mesh_overlays", boolean());
        object.add_property("can_show_max_weapon_range_in_tactical_view", boolean());
        object.add_property("can_show_distance_to_plane_line", boolean());
        object.add_property("under_cursor_type", json_schema_property::from_enum_values(
                                                     get_enum_names<unit_user_interface_under_cursor_type>()));
        object.add_property("bar_size", json_schema_property::from_enum_values(get_enum_names<unit_bar_size>()));
        object.add_property("skip_as_zoom_target_when_zooming_in_from_far", boolean());
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_user_interface_definition(const unit_user_interface_definition& user_interface,
                                                 validation_error_sink& errors, const unit_definition& definition)
    {
        if (user_interface.can_ever_be_selected && definition.fleet == nullptr)
        {
            validate_skin_gui_requirement(errors, definition, skin_gui_requirement::hud_icon,
                                          "user_interface.can_ever_be_selected");
        }
        if (user_interface.can_be_controlled_by_selected_planet && definition.carrier == nullptr &&
            definition.unit_factory == nullptr && definition.exotic_factory == nullptr &&
            definition.trade_port == nullptr)
        {
            errors.add_error("user_interface.can_be_controlled_by_selected_planet=true only needed for "
                             "[carrier,unit_factory,exotic_factory,trade_port] units");
        }
        if (user_interface.pip_type.has_value())
        {
            if (definition.gravity_well_fixture != nullptr)
            {
                errors.add_error("gravity_well_fixture and pip_type are mutually exclusive (should never be pips)");
            }
            if (definition.asteroid != nullptr)
            {
                errors.add_error("asteroid and pip_type are mutually exclusive (should never be pips)");
            }
            if (definition.get_supply_cost() < 1)
            {
                errors.add_error("pip_type requires a supply_cost. use 'virtual_supply_cost' if the unit does not "
                                 "actually take up supply.");
            }
            validate_skin_gui_requirement(errors, definition, skin_gui_requirement::tooltip_icon,
                                          "user_interface.pip_type");
        }
        if (user_interface.can_move && definition.physics == nullptr)
        {
            errors.add_error("physics is required by user_interface.can_move");
        }
        if (user_interface.can_rotate && definition.physics == nullptr)
        {
            errors.add_error("physics is required by user_interface.can_rotate");
        }
        if (user_interface.can_show_max_weapon_range_in_tactical_view)
        {
            const std::string_view requirer = "user_interface.can_show_max_weapon_range_in_tactical_view";
            if (definition.attack == nullptr)
            {
                errors.add_error(fmt::format("attack is required by '{}'", requirer));
            }
            if (definition.weapons == nullptr || definition.weapons->weapons.empty())
            {
                errors.add_error(fmt::format("weapons are required by '{}'", requirer));
            }
        }
        if (user_interface.can_be_controlled &&
            user_interface.selection_group_unit_type == velk::selection_group_unit_type::torpedo)
        {
            errors.add_error("selection_group_unit_type.torpedo must have can_be_controlled=false");
        }
    }
} // namespace velk
