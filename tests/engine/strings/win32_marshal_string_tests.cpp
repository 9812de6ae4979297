#include "engine/strings/win32_marshal_string.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstring>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        // Converts with the C library's iconv, an independent reference.
        std::string iconv_convert(const char* to, const char* from, const void* data, std::size_t size)
        {
            iconv_t cd = iconv_open(to, from);
            EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
            std::string input(static_cast<const char*>(data), size);
            std::string output(size * 4 + 16, '\0');
            char* in = input.data();
            char* out = output.data();
            std::size_t in_left = input.size();
            std::size_t out_left = output.size();
            EXPECT_NE(iconv(cd, &in, &in_left, &out, &out_left), static_cast<std::size_t>(-1));
            iconv_close(cd);
            output.resize(output.size() - out_left);
            return output;
        }

        std::u16string u16_from_bytes(const std::string& bytes)
        {
            std::u16string text(bytes.size() / 2, u'\0');
            std::memcpy(text.data(), bytes.data(), text.size() * 2);
            return text;
        }
    } // namespace

    TEST(win32_marshal_string, empty_text_converts_without_alert)
    {
        handler_recorder recorder;
        EXPECT_EQ(utf8_to_wide_string(""), u"");
        EXPECT_EQ(wide_to_utf8_string(u""), "");
        EXPECT_TRUE(recorder.alerts().empty());
    }

    TEST(win32_marshal_string, converts_every_width_and_keeps_embedded_nuls)
    {
        using namespace std::string_literals;
        struct conversion_case
        {
            std::string utf8;
            std::u16string utf16;
        };
        const conversion_case cases[] = {
            {"a\0b"s, u"a\0b"s},
            {"\xC3\xA9", u"\u00E9"},
            {"\xE2\x82\xAC", u"\u20AC"},
            {"\xEF\xBF\xBF", u"\uFFFF"},
            {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
            {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
            {"x\0\xF0\x90\x80\x80y"s, u"x\0\xD800\xDC00y"s},
        };
        for (const conversion_case& c : cases)
        {
            EXPECT_EQ(utf8_to_wide_string(c.utf8), c.utf16);
            EXPECT_EQ(wide_to_utf8_string(c.utf16), c.utf8);
        }
    }

    TEST(win32_marshal_string, every_scalar_value_matches_iconv_and_round_trips)
    {
        std::u32string all;
        for (char32_t c = 0; c <= 0x10FFFF; ++c)
        {
            if (c < 0xD800 || c > 0xDFFF)
            {
                all.push_back(c);
            }
        }
        const std::size_t bytes = all.size() * sizeof(char32_t);
        const std::string utf8 = iconv_convert("UTF-8", "UTF-32LE", all.data(), bytes);
        const std::u16string utf16 = u16_from_bytes(iconv_convert("UTF-16LE", "UTF-32LE", all.data(), bytes));
        ASSERT_FALSE(utf8.empty());
        ASSERT_FALSE(utf16.empty());

        const std::u16string wide = utf8_to_wide_string(utf8);
        EXPECT_TRUE(wide == utf16);
        const std::string narrow = wide_to_utf8_string(utf16);
        EXPECT_TRUE(narrow == utf8);
    }

    TEST(win32_marshal_string, ill_formed_utf8_becomes_replacement_characters)
    {
        // Each maximal ill-formed subpart becomes one U+FFFD.
        struct invalid_case
        {
            std::string utf8;
            std::u16string utf16;
        };
        const invalid_case cases[] = {
            {"\x80", u"\uFFFD"},
            {"\xFF", u"\uFFFD"},
            {"a\xC3", u"a\uFFFD"},                             // cut after the lead byte
            {"name\xF0\x9F\x98", u"name\uFFFD"},               // cut inside a 4-byte character
            {"\xE2\x82z", u"\uFFFDz"},                         // missing last byte
            {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong
            {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},           // overlong
            {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // encoded surrogate
            {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
            {"\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        };
        handler_recorder recorder;
        for (const invalid_case& c : cases)
        {
            EXPECT_EQ(utf8_to_wide_string(c.utf8), c.utf16) << c.utf8;
        }
        EXPECT_TRUE(recorder.alerts().empty());
    }

    TEST(win32_marshal_string, unpaired_surrogates_become_replacement_characters)
    {
        struct invalid_case
        {
            std::u16string utf16;
            std::string utf8;
        };
        const invalid_case cases[] = {
            {u"\xD800", "\xEF\xBF\xBD"},
            {u"a\xDC00z", "a\xEF\xBF\xBDz"},
            {u"\xD83D", "\xEF\xBF\xBD"},
            {u"\xD800\xD800\xDC00", "\xEF\xBF\xBD\xF0\x90\x80\x80"},
            {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        };
        handler_recorder recorder;
        for (const invalid_case& c : cases)
        {
            EXPECT_EQ(wide_to_utf8_string(c.utf16), c.utf8);
        }
        EXPECT_TRUE(recorder.alerts().empty());
    }

    TEST(win32_marshal_string, wide_args_convert_in_order)
    {
        const char16_t* args[] = {u"game", u"", u"--name=\u00E9\xD83D\xDE00"};
        EXPECT_EQ(wide_args_to_utf8(args, 3),
                  (std::vector<std::string>{"game", "", "--name=\xC3\xA9\xF0\x9F\x98\x80"}));
        EXPECT_TRUE(wide_args_to_utf8(args, 0).empty());
    }
} // namespace velk
