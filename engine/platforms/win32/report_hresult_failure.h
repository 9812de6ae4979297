#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // Alerts "FAILED({expression}). hr={hresult:x} msg={message}" from the
    // given source location; answers whether the handler asked to break.
    bool report_hresult_failure(const char* source_path, u32 line, const char* expression, u32 hresult,
                                const char* message);
} // namespace velk
