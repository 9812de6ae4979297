#include "engine/utility/host_and_port.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(parse_host_and_port, cases)
    {
        struct host_case
        {
            const char* text;
            std::optional<host_and_port> expected;
        };
        const host_case cases[] = {
            {"alpha:1234", host_and_port{"alpha", network_port(1234)}},
            {"alpha:80x", host_and_port{"alpha", network_port(80)}},
            {"127.0.0.1:0", host_and_port{"127.0.0.1", network_port(0)}},
            {":80", host_and_port{"", network_port(80)}},
            {"alpha:65534", host_and_port{"alpha", network_port(65534)}},
            {"alpha:", std::nullopt},
            {"alpha", std::nullopt},
            {"alpha:x80", std::nullopt},
            {"alpha:-1", std::nullopt},
            {"alpha:70000", std::nullopt},
            {"alpha:65535", std::nullopt},
            {"::1:80", std::nullopt},
            {"alpha:80:81", std::nullopt},
        };
        for (const host_case& c : cases)
        {
            EXPECT_EQ(parse_host_and_port(c.text), c.expected) << c.text;
        }
    }
} // namespace velk
