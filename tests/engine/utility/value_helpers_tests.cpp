#include "engine/serialization/serialize.h"
#include "engine/utility/get_elapsed_seconds.h"
#include "engine/utility/guid.h"
#include "engine/utility/split_duration.h"
#include "engine/utility/triangle_wave.h"
#include "engine/utility/version_number.h"
#include "support/handler_recorder.h"
#include "tests/engine/serialization/recording_formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace velk
{
    TEST(guid, text_is_32_lower_case_digits_in_field_order)
    {
        guid known;
        known.value = {0x00112233u, 0x4455u, 0x6677u, {0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff}};
        EXPECT_EQ(known.to_string(), "00112233445566778899aabbccddeeff");

        const guid a = guid::create();
        const guid b = guid::create();
        const std::string text = a.to_string();
        ASSERT_EQ(text.size(), 32u);
        EXPECT_EQ(text.find('-'), std::string::npos);
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(text[12], '4'); // a random (version 4) GUID
        EXPECT_NE(text, b.to_string());
    }

    TEST(guid, failed_creation_alerts_and_leaves_the_value_zero)
    {
        velk::testing::handler_recorder recorder;
        sdk::set_co_create_guid_failure(0x80004005u);
        const guid failed = guid::create();
        sdk::set_co_create_guid_failure(std::nullopt);

        EXPECT_EQ(failed.to_string(), std::string(32, '0'));
        EXPECT_EQ(recorder.alert_texts(),
                  std::vector<std::string>{
                      "FAILED(::CoCreateGuid(&guid.value)). hr=80004005 msg=Unspecified error error_code=0x80004005"});
    }

    TEST(get_elapsed_seconds, counts_whole_milliseconds_of_a_monotonic_clock)
    {
        const f64 before = get_elapsed_seconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const f64 after = get_elapsed_seconds();
        EXPECT_GE(before, 0.0);
        EXPECT_GE(after - before, 0.019);
        // A whole number of milliseconds times 0.001.
        EXPECT_EQ(after, std::round(after * 1000.0) * 0.001);
    }

    TEST(split_duration, gives_whole_minutes_and_seconds)
    {
        struct duration_case
        {
            f32 seconds;
            minutes_and_seconds expected;
        };
        const duration_case cases[] = {
            {125.5f, {2, 5}}, {59.9f, {0, 59}}, {60.f, {1, 0}}, {0.f, {0, 0}}, {3599.99f, {59, 59}}, {3600.f, {60, 0}},
        };
        for (const duration_case& c : cases)
        {
            EXPECT_EQ(split_duration(c.seconds), c.expected) << c.seconds;
        }
    }

    TEST(triangle_wave, rises_over_the_first_half_and_falls_over_the_second)
    {
        struct wave_case
        {
            f32 period;
            f32 time;
            f32 expected;
        };
        const wave_case cases[] = {
            {2.f, 0.f, 0.f}, {2.f, 0.5f, 0.5f}, {2.f, 1.f, 1.f},  {2.f, 1.5f, 0.5f}, {2.f, 2.f, 0.f},
            {2.f, 5.f, 1.f}, {0.f, 1.f, 0.f},   {0.f, 0.5f, 0.f}, {-1.f, 0.5f, 0.f},
        };
        for (const wave_case& c : cases)
        {
            EXPECT_EQ(triangle_wave(c.period, c.time), c.expected) << c.period << " " << c.time;
        }
        EXPECT_EQ(triangle_wave(std::nanf(""), 1.f), 0.f);
    }

    TEST(version_number, serializes_major_minor_patch_in_order)
    {
        version_number version{1, -2, 30};
        velk::testing::recording_writer w;
        {
            serializer s(w);
            serialize(s, "version", version);
        }
        EXPECT_EQ(w.calls, (std::vector<std::string>{"begin_object version", "i32 major 1", "i32 minor -2",
                                                     "i32 patch 30", "end_object"}));

        velk::testing::scripted_reader r({i64{1}, i64{-2}, i64{30}});
        version_number restored;
        {
            serializer s(r);
            restored.serialize(s);
        }
        EXPECT_TRUE(r.errors.empty());
        EXPECT_EQ(restored, version);
    }
} // namespace velk
