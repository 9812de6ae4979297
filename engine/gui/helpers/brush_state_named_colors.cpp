#include "engine/gui/helpers/brush_state_named_colors.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, brush_state_named_colors& value)
    {
        for (std::size_t i = 0; i < value.colors.size(); ++i)
        {
            serialize_resource_ptr_with_default(s, to_string(static_cast<brush_state>(i)), value.colors[i], "");
        }
    }
} // namespace velk
