#include "engine/resources/resource.h"

namespace velk
{
    resource::~resource() = default;
} // namespace velk
