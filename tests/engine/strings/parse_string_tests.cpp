#include "engine/strings/parse_string.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

namespace velk
{
    using velk::testing::handler_recorder;

    TEST(parse_string, uint64_reads_leading_digits)
    {
        const std::pair<const char*, u64> cases[] = {
            {"0", 0}, {"7x", 7}, {"12ab", 12}, {"00042", 42}, {"18446744073709551615", 18446744073709551615ull},
        };
        for (const auto& [text, expected] : cases)
        {
            EXPECT_EQ(parse_uint64_t(text), std::optional<u64>(expected)) << text;
        }
    }

    TEST(parse_string, uint64_failures_alert_with_the_whole_text)
    {
        const char* cases[] = {"", "18446744073709551616", "99999999999999999999x", " 1", "-1", "+1", "x7"};
        for (const char* text : cases)
        {
            handler_recorder recorder;
            EXPECT_EQ(parse_uint64_t(text), std::nullopt) << text;
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{fmt::format("parse_uint64_t failed : '{}'", text)});
        }
    }

    TEST(parse_string, hex_uint32_reads_the_whole_text)
    {
        const std::pair<const char*, std::optional<u32>> cases[] = {
            {"0xffffffff", 4294967295u}, {"0xFFFFFFFF", 4294967295u},   {"FF", 255u},           {"0x0", 0u},
            {"00000000ff", 255u},        {"aBcDeF", 0xABCDEFu},         {"0XFF", std::nullopt}, {"0x", std::nullopt},
            {"", std::nullopt},          {"0x100000000", std::nullopt}, {"ff ", std::nullopt},  {" ff", std::nullopt},
            {"0x0x1", std::nullopt},     {"-1", std::nullopt},          {"fg", std::nullopt},
        };
        handler_recorder recorder;
        for (const auto& [text, expected] : cases)
        {
            EXPECT_EQ(parse_hex_uint32_t(text), expected) << text;
        }
        EXPECT_TRUE(recorder.alerts().empty());
    }
} // namespace velk
