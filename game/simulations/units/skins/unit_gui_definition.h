#pragma once

#include "engine/localization/localized_text.h"
#include "engine/math/int2.h"
#include "engine/rendering/brushes/brush.h"
#include "engine/resources/resource_ptr.h"
#include "game/simulations/units/special_operations/special_operation_unit_kind.h"

#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;

    // The name a special operation unit of a kind shows instead of its own.
    struct special_operation_name
    {
        special_operation_unit_kind kind;
        resource_ptr<localized_text> name;
    };

    // "kind", "name".
    void serialize(serializer& s, special_operation_name& entry);

    // The interface part of a unit skin stage: the icons, pictures and texts
    // the HUD, build menus and tooltips show for a unit.
    struct unit_gui_definition
    {
        resource_ptr<brush> hud_icon;
        resource_ptr<brush> hud_monochrome_icon;
        resource_ptr<brush> hud_button_icon;
        resource_ptr<brush> hud_picture;
        resource_ptr<brush> tooltip_icon;
        resource_ptr<brush> tooltip_picture;
        resource_ptr<localized_text> name;
        std::vector<special_operation_name> special_operation_names;
        resource_ptr<localized_text> description;
        int2 hud_selection_window_icon_offet;

        // The first set of tooltip_icon, hud_monochrome_icon, hud_icon; none
        // when none is set.
        const resource_ptr<brush>* get_tooltip_icon() const;
        // hud_button_icon when set, else hud_icon when set, else none.
        const resource_ptr<brush>* get_hud_button_icon() const;
    };

    // The keys in file order: "hud_icon", "name" and "description" always,
    // the other brushes when set, "special_operation_names" when not empty,
    // "hud_selection_window_icon_offet" when not (0, 0).
    void serialize(serializer& s, unit_gui_definition& gui);
    json_schema_property make_json_schema_unit_gui_definition();
} // namespace velk
