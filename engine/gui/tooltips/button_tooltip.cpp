#include "engine/gui/tooltips/button_tooltip.h"

#include "engine/gui/serialization/gui_field_forms.h"
#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    namespace
    {
        template <typename T> void refresh_if_set(const resource_ptr<T>& ptr)
        {
            if (ptr.has_id())
            {
                ptr.refresh();
            }
        }
    } // namespace

    void button_tooltip::refresh_resources()
    {
        refresh_if_set(title_icon);
        refresh_if_set(title_text);
        refresh_if_set(description);
        for (const colored_text& block : description_blocks)
        {
            refresh_if_set(block.text);
            refresh_if_set(block.color);
        }
    }

    void serialize(serializer& s, button_tooltip& tooltip)
    {
        serialize_with_default(s, "anchor_location_on_button", tooltip.anchor_location_on_button,
                               tooltip_anchor_location::top_right);
        serialize_with_default(s, "anchor_location_on_tooltip", tooltip.anchor_location_on_tooltip,
                               tooltip_anchor_location::top_left);
        serialize_resource_ptr_with_default(s, "title_icon", tooltip.title_icon, "");
        serialize_resource_ptr_with_default(s, "title_text", tooltip.title_text, "");
        serialize_resource_ptr_with_default(s, "title_color", tooltip.title_color, "");
        serialize_resource_ptr_with_default(s, "description", tooltip.description, "");
        serialize_optional_vector(s, "description_blocks", tooltip.description_blocks);
    }
} // namespace velk
