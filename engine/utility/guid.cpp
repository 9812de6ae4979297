#include "engine/utility/guid.h"

#include "engine/platforms/win32/format_hresult_message.h"
#include "engine/utility/assert.h"

#include <algorithm>

namespace velk
{
    guid guid::create()
    {
        guid guid;
        guid.value = {};
        const u32 hr = sdk::co_create_guid(&guid.value);
        if (is_failed_hresult(hr))
        {
            VELK_ALERT("FAILED({0}). hr={1:x} msg={2}", "::CoCreateGuid(&guid.value)", hr, format_hresult_message(hr));
        }
        return guid;
    }

    std::string guid::to_string() const
    {
        char* text = nullptr;
        const i32 status = sdk::uuid_to_string(&value, &text);
        VELK_ASSERT(status == 0L);
        if (text == nullptr)
        {
            return {};
        }
        std::string result(text);
        sdk::rpc_string_free(&text);
        result.erase(std::remove(result.begin(), result.end(), '-'), result.end());
        return result;
    }
} // namespace velk
