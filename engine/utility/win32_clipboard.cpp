#include "engine/utility/win32_clipboard.h"

#include "engine/platforms/win32/format_hresult_message.h"
#include "engine/utility/assert.h"
#include "sdk/win32/clipboard.h"

#include <cstddef>
#include <cstring>

namespace velk
{
    namespace
    {
        // The clipboard's owner window; compares with nullptr while unset.
        struct clipboard_window
        {
            sdk::window_handle handle = sdk::window_handle::none;

            bool operator==(std::nullptr_t) const { return handle == sdk::window_handle::none; }
        };

        clipboard_window s_clipboard_hwnd;
    } // namespace

    void win32_clipboard::initialize(sdk::window_handle window)
    {
        VELK_ASSERT(s_clipboard_hwnd == nullptr);
        s_clipboard_hwnd.handle = window;
    }

    void win32_clipboard::set_text(std::u16string_view text)
    {
        VELK_ASSERT(s_clipboard_hwnd != nullptr);
        VELK_LOG("win32_clipboard::set_text : {} characters", text.size());
        if (!sdk::open_clipboard(s_clipboard_hwnd.handle))
        {
            VELK_ALERT("OpenClipboard() failed. {}", format_hresult_message(sdk::get_last_error()));
            return;
        }
        if (!sdk::empty_clipboard())
        {
            VELK_ALERT("EmptyClipboard() failed. {}", format_hresult_message(sdk::get_last_error()));
        }
        if (!text.empty())
        {
            const std::size_t byte_count = (text.size() + 1) * sizeof(char16_t);
            const sdk::global_memory memory = sdk::global_alloc(byte_count);
            if (memory == nullptr)
            {
                VELK_ALERT("Clipboard GlobalAlloc() failed.");
            }
            else
            {
                auto* const mem_string = static_cast<char16_t*>(sdk::global_lock(memory));
                // Memory that could not be filled is not handed over: without
                // its terminating NUL a reader would run past its end.
                if (VELK_CHECK(mem_string != nullptr))
                {
                    std::memcpy(mem_string, text.data(), text.size() * sizeof(char16_t));
                    mem_string[text.size()] = u'\0';
                    sdk::global_unlock(memory);
                    if (sdk::set_clipboard_data(sdk::clipboard_format::unicode_text, memory) == nullptr)
                    {
                        sdk::global_free(memory);
                    }
                }
                else
                {
                    sdk::global_free(memory);
                }
            }
        }
        sdk::close_clipboard();
    }

    std::u16string win32_clipboard::get_text()
    {
        std::u16string result;
        VELK_ASSERT(s_clipboard_hwnd != nullptr);
        if (!sdk::open_clipboard(s_clipboard_hwnd.handle))
        {
            VELK_ALERT("OpenClipboard() failed. {}", format_hresult_message(sdk::get_last_error()));
            return result;
        }
        const sdk::global_memory memory = sdk::get_clipboard_data(sdk::clipboard_format::unicode_text);
        if (memory != nullptr)
        {
            const auto* const mem_string = static_cast<const char16_t*>(sdk::global_lock(memory));
            if (VELK_CHECK(mem_string != nullptr))
            {
                // Up to the first NUL, and never past the end of the data,
                // whoever put it there.
                const std::size_t capacity = sdk::global_size(memory) / sizeof(char16_t);
                std::size_t length = 0;
                while (length < capacity && mem_string[length] != u'\0')
                {
                    ++length;
                }
                result.assign(mem_string, length);
                sdk::global_unlock(memory);
            }
            VELK_LOG("get_clipboard_text: {} characters", result.size());
        }
        else
        {
            const u32 error = sdk::get_last_error();
            if (error == 0)
            {
                sdk::close_clipboard();
                return result;
            }
            VELK_LOG("GetClipboardData(CF_UNICODETEXT) failed. {}", format_hresult_message(error));
        }
        sdk::close_clipboard();
        return result;
    }
} // namespace velk
