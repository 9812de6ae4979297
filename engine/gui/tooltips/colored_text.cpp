#include "engine/gui/tooltips/colored_text.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, colored_text& value)
    {
        serialize_resource_ptr(s, "text", value.text);
        serialize_resource_ptr_with_default(s, "color", value.color, "");
    }
} // namespace velk
