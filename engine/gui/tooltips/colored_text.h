#pragma once

#include "engine/localization/localized_text.h"
#include "engine/rendering/colors/named_color.h"
#include "engine/resources/resource_ptr.h"

namespace velk
{
    class serializer;

    // A text with the colour it is shown in; without a colour the line's
    // own colour is used.
    struct colored_text
    {
        resource_ptr<localized_text> text;
        resource_ptr<named_color> color;
    };

    // "text", then "color" (left out when empty).
    void serialize(serializer& s, colored_text& value);
} // namespace velk
