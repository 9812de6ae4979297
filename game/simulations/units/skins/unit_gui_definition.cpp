#include "game/simulations/units/skins/unit_gui_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_int2.h"

namespace velk
{
    void serialize(serializer& s, special_operation_name& entry)
    {
        serialize(s, "kind", entry.kind);
        serialize_resource_ptr(s, "name", entry.name);
    }

    const resource_ptr<brush>* unit_gui_definition::get_tooltip_icon() const
    {
        for (const resource_ptr<brush>* icon : {&tooltip_icon, &hud_monochrome_icon, &hud_icon})
        {
            if (icon->has_id())
            {
                return icon;
            }
        }
        return nullptr;
    }

    const resource_ptr<brush>* unit_gui_definition::get_hud_button_icon() const
    {
        if (hud_button_icon.has_id())
        {
            return &hud_button_icon;
        }
        return hud_icon.has_id() ? &hud_icon : nullptr;
    }

    void serialize(serializer& s, unit_gui_definition& gui)
    {
        serialize_resource_ptr(s, "hud_icon", gui.hud_icon);
        serialize_resource_ptr_with_default(s, "hud_monochrome_icon", gui.hud_monochrome_icon, "");
        serialize_resource_ptr_with_default(s, "hud_button_icon", gui.hud_button_icon, "");
        serialize_resource_ptr_with_default(s, "hud_picture", gui.hud_picture, "");
        serialize_resource_ptr_with_default(s, "tooltip_icon", gui.tooltip_icon, "");
        serialize_resource_ptr_with_default(s, "tooltip_picture", gui.tooltip_picture, "");
        serialize_resource_ptr(s, "name", gui.name);
        serialize_optional_vector(s, "special_operation_names", gui.special_operation_names);
        serialize_resource_ptr(s, "description", gui.description);
        serialize_int2_with_default(s, "hud_selection_window_icon_offet", gui.hud_selection_window_icon_offet, {});
    }

    json_schema_property make_json_schema_unit_gui_definition()
    {
        const auto brush_ref = [] { return json_schema_property::from_ref(make_json_schema_def_ref("brush_ptr")); };
        const auto text_ref = [] {
            return json_schema_property::from_ref(make_json_schema_def_ref("localized_text_ptr"));
        };
        json_schema_object name_entry;
        name_entry.add_property(
            "kind", json_schema_property::from_ref(make_json_schema_def_ref("special_operation_unit_kind")));
        name_entry.add_property("name", text_ref());

        json_schema_object object;
        object.add_property_with_description_and_required("hud_icon", brush_ref(), "85x40", true);
        object.add_property_with_description(
            "hud_monochrome_icon", brush_ref(),
            "Icon used in the Selection Window colorered with player color. Should map to main_view_icon.");
        object.add_property_with_description(
            "hud_button_icon", brush_ref(),
            "Icon used on build menu buttons. Vestigual now that we reuse hud_icon consistently.");
        object.add_property_with_description("hud_picture", brush_ref(),
                                             "Picture shown at the bottom of the HUD when unit is selected.");
        object.add_property_with_description("tooltip_icon", brush_ref(),
                                             "Tiny picture used next to ship name. Not typically specified, will "
                                             "fallback to hud_monochrome_icon->hud-icon.");
        object.add_property_with_description("tooltip_picture", brush_ref(),
                                             "Big picture used on tooltips when building unit. (459x216)");
        object.add_property_with_description_and_required("name", text_ref(), "", true);
        object.add_property_with_description(
            "special_operation_names",
            json_schema_property::from_items(
                json_schema_items::from_property(json_schema_property::from_object(std::move(name_entry)))),
            "Allows overriding the name when unit is a special operation unit (ex. garrison)");
        object.add_property_with_description_and_required("description", text_ref(), "", true);
        object.add_property("hud_selection_window_icon_offet",
                            json_schema_property::from_items(json_schema_items::make_int2()));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
