#include "engine/platforms/win32/report_hresult_failure.h"

#include "engine/utility/assert.h"

#include <fmt/format.h>

namespace velk
{
    bool report_hresult_failure(const char* source_path, u32 line, const char* expression, u32 hresult,
                                const char* message)
    {
        const std::string text = fmt::format("FAILED({0}). hr={1:x} msg={2}", expression, hresult, message);
        return call_alert_handler(source_path, line, text.c_str());
    }
} // namespace velk
