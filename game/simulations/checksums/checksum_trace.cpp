#include "game/simulations/checksums/checksum_trace.h"

#include "engine/io/stream.h"
#include "engine/utility/assert.h"

#include <cstring>

namespace velk
{
    void checksum_trace::write_line(const std::string& s)
    {
        if (_stream == nullptr)
        {
            return;
        }
        VELK_ASSERT(s.length() == std::strlen(s.data()));
        _stream->write_bytes(s.data(), s.size());
        _stream->write_bytes("\n", 1);
    }
} // namespace velk
