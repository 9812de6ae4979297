#include "engine/serialization/writer.h"

namespace velk
{
    writer::~writer() = default;
}
