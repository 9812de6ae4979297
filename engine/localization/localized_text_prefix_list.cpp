#include "engine/localization/localized_text_prefix_list.h"

#include "engine/localization/localized_text_factory.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void localized_text_prefix_list::resolve(const localized_text_factory& factory)
    {
        text_indices = factory.find_text_indices_by_prefix(id_prefix);
    }

    void serialize(serializer& s, localized_text_prefix_list& list)
    {
        serialize(s, "id_prefix", list.id_prefix);
    }
} // namespace velk
