#pragma once

#include "engine/gui/tooltips/colored_text.h"
#include "engine/gui/tooltips/tooltip_anchor_location.h"
#include "engine/localization/localized_text.h"
#include "engine/rendering/brushes/brush.h"
#include "engine/rendering/colors/named_color.h"
#include "engine/resources/resource_ptr.h"

#include <vector>

namespace velk
{
    class serializer;

    // The tooltip of a button: where it attaches, its title with an icon and
    // colour, and its description as one text and coloured blocks.
    struct button_tooltip
    {
        tooltip_anchor_location anchor_location_on_button = tooltip_anchor_location::top_right;
        tooltip_anchor_location anchor_location_on_tooltip = tooltip_anchor_location::top_left;
        resource_ptr<brush> title_icon;
        resource_ptr<localized_text> title_text;
        resource_ptr<named_color> title_color;
        resource_ptr<localized_text> description;
        std::vector<colored_text> description_blocks;

        // Resolves again every reference that has an id: the icon, the
        // title text, the description and each block's text and colour.
        void refresh_resources();
    };

    // Every field left out at its default: the anchors top_right and
    // top_left, empty references, no blocks.
    void serialize(serializer& s, button_tooltip& tooltip);
} // namespace velk
