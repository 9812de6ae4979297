#include "engine/strings/win32_marshal_string.h"

#include "engine/platforms/win32/format_hresult_message.h"
#include "engine/utility/assert.h"

#include <exception>
#include <limits>

namespace velk
{
    namespace
    {
        // Error codes of the platform's conversion calls.
        constexpr u32 error_insufficient_buffer = 122;

        constexpr char32_t replacement_character = 0xFFFD;

        bool is_continuation(u8 byte, u8 low = 0x80, u8 high = 0xBF)
        {
            return byte >= low && byte <= high;
        }

        // Decodes one code point at position i and advances i. An ill-formed
        // sequence yields U+FFFD and advances past its longest well-formed
        // prefix (at least one byte), as the platform's conversion does.
        char32_t decode_utf8(std::string_view text, std::size_t& i)
        {
            const u8 lead = static_cast<u8>(text[i]);
            ++i;
            if (lead < 0x80)
            {
                return lead;
            }

            i32 trail_count = 0;
            char32_t code_point = 0;
            u8 second_low = 0x80;
            u8 second_high = 0xBF;
            if (lead >= 0xC2 && lead <= 0xDF)
            {
                trail_count = 1;
                code_point = lead & 0x1Fu;
            }
            else if (lead >= 0xE0 && lead <= 0xEF)
            {
                trail_count = 2;
                code_point = lead & 0x0Fu;
                second_low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
                second_high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
            }
            else if (lead >= 0xF0 && lead <= 0xF4)
            {
                trail_count = 3;
                code_point = lead & 0x07u;
                second_low = lead == 0xF0 ? 0x90 : 0x80;  // no overlong forms
                second_high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
            }
            else
            {
                return replacement_character;
            }

            for (i32 k = 0; k < trail_count; ++k)
            {
                if (i >= text.size())
                {
                    return replacement_character;
                }
                const u8 byte = static_cast<u8>(text[i]);
                const bool is_valid = k == 0 ? is_continuation(byte, second_low, second_high) : is_continuation(byte);
                if (!is_valid)
                {
                    return replacement_character;
                }
                code_point = (code_point << 6) | (byte & 0x3Fu);
                ++i;
            }
            return code_point;
        }

        // Decodes one code point at position i and advances i; an unpaired
        // surrogate yields U+FFFD.
        char32_t decode_utf16(std::u16string_view text, std::size_t& i)
        {
            const char32_t unit = text[i];
            ++i;
            if (unit < 0xD800 || unit > 0xDFFF)
            {
                return unit;
            }
            if (unit <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
            {
                const char32_t low = text[i];
                ++i;
                return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            }
            return replacement_character;
        }

        // Appends the code point's units to the output when it has room;
        // counts them either way.
        template <typename Unit> struct unit_sink
        {
            Unit* output = nullptr;
            std::size_t capacity = 0;
            std::size_t count = 0;

            void put(Unit unit)
            {
                if (output != nullptr && count < capacity)
                {
                    output[count] = unit;
                }
                ++count;
            }
        };

        void encode_utf16(char32_t code_point, unit_sink<char16_t>& sink)
        {
            if (code_point < 0x10000)
            {
                sink.put(static_cast<char16_t>(code_point));
                return;
            }
            code_point -= 0x10000;
            sink.put(static_cast<char16_t>(0xD800 + (code_point >> 10)));
            sink.put(static_cast<char16_t>(0xDC00 + (code_point & 0x3FFu)));
        }

        void encode_utf8(char32_t code_point, unit_sink<char>& sink)
        {
            if (code_point < 0x80)
            {
                sink.put(static_cast<char>(code_point));
            }
            else if (code_point < 0x800)
            {
                sink.put(static_cast<char>(0xC0 | (code_point >> 6)));
                sink.put(static_cast<char>(0x80 | (code_point & 0x3Fu)));
            }
            else if (code_point < 0x10000)
            {
                sink.put(static_cast<char>(0xE0 | (code_point >> 12)));
                sink.put(static_cast<char>(0x80 | ((code_point >> 6) & 0x3Fu)));
                sink.put(static_cast<char>(0x80 | (code_point & 0x3Fu)));
            }
            else
            {
                sink.put(static_cast<char>(0xF0 | (code_point >> 18)));
                sink.put(static_cast<char>(0x80 | ((code_point >> 12) & 0x3Fu)));
                sink.put(static_cast<char>(0x80 | ((code_point >> 6) & 0x3Fu)));
                sink.put(static_cast<char>(0x80 | (code_point & 0x3Fu)));
            }
        }

        // The shape of the platform's conversion calls: with no output the
        // needed length is measured; otherwise the text is converted into the
        // output. Answers the unit count, or 0 with an error code.
        template <typename In, typename Out, typename Decode, typename Encode>
        i32 convert(std::basic_string_view<In> input, Out* output, i32 output_size, u32& error, Decode decode,
                    Encode encode)
        {
            unit_sink<Out> sink{output, static_cast<std::size_t>(output_size), 0};
            std::size_t i = 0;
            while (i < input.size())
            {
                encode(decode(input, i), sink);
            }
            const bool is_too_long = sink.count > static_cast<std::size_t>(std::numeric_limits<i32>::max());
            if (is_too_long || (output != nullptr && sink.count > sink.capacity))
            {
                error = error_insufficient_buffer;
                return 0;
            }
            return static_cast<i32>(sink.count);
        }

        i32 utf8_to_utf16(std::string_view input, char16_t* output, i32 output_size, u32& error)
        {
            return convert(input, output, output_size, error, decode_utf8, encode_utf16);
        }

        i32 utf16_to_utf8(std::u16string_view input, char* output, i32 output_size, u32& error)
        {
            return convert(input, output, output_size, error, decode_utf16, encode_utf8);
        }

        // Text longer than a signed 32-bit length is outside the contract of
        // the conversions; no caller comes near it.
        void check_input_length(std::size_t size)
        {
            if (size > static_cast<std::size_t>(std::numeric_limits<i32>::max()))
            {
                std::terminate();
            }
        }
    } // namespace

    std::u16string utf8_to_wide_string(std::string_view text)
    {
        std::u16string result;
        check_input_length(text.size());
        if (text.empty())
        {
            return result;
        }

        u32 error = 0;
        const i32 length = utf8_to_utf16(text, nullptr, 0, error);
        if (length != 0)
        {
            result.resize(static_cast<std::size_t>(length));
            if (utf8_to_utf16(text, result.data(), length, error) != 0)
            {
                return result;
            }
        }
        VELK_ALERT("MultiByteToWideChar failed. utf8='{}' error={}", text, format_hresult_message(error));
        return u"???";
    }

    std::string wide_to_utf8_string(std::u16string_view text)
    {
        std::string result;
        check_input_length(text.size());
        if (text.empty())
        {
            return result;
        }

        u32 error = 0;
        const i32 length = utf16_to_utf8(text, nullptr, 0, error);
        if (length == 0)
        {
            VELK_ALERT("WideCharToMultiByte failed.\nerror: {}", format_hresult_message(error));
            return "???";
        }
        result.resize(static_cast<std::size_t>(length));
        if (utf16_to_utf8(text, result.data(), length, error) == 0)
        {
            VELK_ALERT("WideCharToMultiByte failed. error={}", format_hresult_message(error));
            return "???";
        }
        return result;
    }

    std::vector<std::string> wide_args_to_utf8(const char16_t* const* args, i32 count)
    {
        std::vector<std::string> result;
        for (i32 i = 0; i < count; ++i)
        {
            result.push_back(wide_to_utf8_string(args[i] != nullptr ? std::u16string_view(args[i]) : u""));
        }
        return result;
    }
} // namespace velk
