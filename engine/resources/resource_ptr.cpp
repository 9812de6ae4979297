#include "engine/resources/resource_ptr.h"

#include <cstdlib>

namespace velk
{
    void resource_ptr_base::report_empty_get(const resource_id& id)
    {
        VELK_ASSERT(id.empty());
        VELK_ALERT("Attempting to get an empty resource. This is most likely due to either a missing serialization, "
                   "or serialized value was an empty string. This is allowed but client code should be accounting "
                   "for it explicitly with a has_id() branch.\n\nsource = {}",
                   id.get_id_source());
    }

    void resource_ptr_base::abort_unresolved()
    {
        std::abort();
    }
} // namespace velk
