#pragma once

#include "engine/utility/named_integral.h"

namespace velk
{
    struct exotic_type_index_tag;

    // The position of an exotic kind in the exotic uniforms' type list; no
    // value until the kind's id is resolved.
    using exotic_type_index = named_integral<u64, exotic_type_index_tag>;
} // namespace velk
