#include "engine/random/random_stream.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/float_generator.h"
#include "support/handler_recorder.h"
#include "support/random_stream_steps.h"

#include <gtest/gtest.h>

#include <bit>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::stream_returning;

        float_generator make_generator(float_generator_kind kind, float_range range)
        {
            float_generator generator;
            generator.kind = kind;
            generator.range = range;
            return generator;
        }
    } // namespace

    TEST(float_generator, constant_and_eased_values_draw_nothing)
    {
        random_stream stream(1);
        const random_stream before = stream;

        EXPECT_EQ(float_generator::generate(make_generator(float_generator_kind::constant, {3.f, 9.f}), stream, 0.7f),
                  3.f);

        float_generator eased = make_generator(float_generator_kind::ease, {});
        eased.easing_function = easing_function::in_quad;
        eased.easing_values = {10.f, 20.f};
        // (20 - 10) * 0.25 + 10
        EXPECT_EQ(float_generator::generate(eased, stream, 0.5f), 12.5f);
        eased.easing_values = {20.f, 10.f};
        EXPECT_EQ(float_generator::generate(eased, stream, 1.f), 10.f);

        EXPECT_EQ(stream, before);
    }

    TEST(float_generator, random_draws_once_from_the_stream)
    {
        // A step result of 2^63 is the unit float 0.5: (8 - 4) * 0.5 + 4.
        random_stream stream = stream_returning(velk::testing::unit_half);
        const float_generator generator = make_generator(float_generator_kind::random, {4.f, 8.f});
        EXPECT_EQ(float_generator::generate(generator, stream, 0.f), 6.f);
        // One step from (x, 0, 0, 0) gives (x, x, x, 0).
        EXPECT_EQ(stream.s0, velk::testing::unit_half);
        EXPECT_EQ(stream.s1, velk::testing::unit_half);
        EXPECT_EQ(stream.s2, velk::testing::unit_half);
        EXPECT_EQ(stream.s3, 0u);

        // The upper end is reached when the unit float rounds to 1.
        random_stream top = stream_returning(velk::testing::unit_one);
        EXPECT_EQ(float_generator::generate(generator, top, 0.f), 8.f);
    }

    TEST(float_generator, random_draws_are_single_precision_draws_of_a_seeded_stream)
    {
        // Seed 1 steps to 0x68e2377ab4295702 and then 0xdae5e37f4a2093ae; their
        // unit floats 0.40970179 and 0.85507029 map to (20 - 10) * u + 10 in
        // single precision (a double product would round the first to
        // 14.097018 instead).
        random_stream stream(1);
        const float_generator generator = make_generator(float_generator_kind::random, {10.f, 20.f});
        EXPECT_EQ(std::bit_cast<u32>(float_generator::generate(generator, stream, 0.f)), 0x41618d62u); // 14.097017
        EXPECT_EQ(std::bit_cast<u32>(float_generator::generate(generator, stream, 0.f)), 0x419467d7u); // 18.550703
        EXPECT_EQ(stream.s0, 0xff7fc0d48d85a9ebull);
        EXPECT_EQ(stream.s1, 0xbdf53a6af1a356faull);
        EXPECT_EQ(stream.s2, 0x2b487e8af670b301ull);
        EXPECT_EQ(stream.s3, 0xb0c48548d466d908ull);
    }

    TEST(float_generator, random_over_a_single_value_draws_nothing)
    {
        random_stream stream(7);
        const random_stream before = stream;
        EXPECT_EQ(float_generator::generate(make_generator(float_generator_kind::random, {4.f, 4.f}), stream, 0.f),
                  4.f);
        EXPECT_EQ(stream, before);
    }

    TEST(float_generator, the_count_asserts_and_unknown_kinds_give_zero)
    {
        random_stream stream(1);
        EXPECT_EQ(
            float_generator::generate(make_generator(static_cast<float_generator_kind>(9), {3.f, 3.f}), stream, 0.f),
            0.f);
        EXPECT_EQ(float_generator_kind_to_string(static_cast<float_generator_kind>(9)), "");
        handler_recorder recorder;
        EXPECT_EQ(float_generator::generate(make_generator(float_generator_kind::count, {3.f, 3.f}), stream, 0.f), 0.f);
        EXPECT_EQ(float_generator_kind_to_string(float_generator_kind::count), "???");
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"false", "false"}));
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/utility/float_generator.cpp");
    }

    TEST(float_generator, json_form_names_the_easing_only_for_eased_generators)
    {
        float_generator constant = make_generator(float_generator_kind::constant, {1.f, 2.f});
        float_generator eased = make_generator(float_generator_kind::ease, {0.f, 0.f});
        eased.easing_function = easing_function::out_cubic;
        eased.easing_values = {0.f, 1.5f};
        json_string_writer w;
        constant.serialize(w.get_serializer(), "constant");
        eased.serialize(w.get_serializer(), "eased");
        const std::string text = w.get_string();
        EXPECT_EQ(text, "{\n"
                        "    \"constant\": {\n"
                        "        \"type\": \"constant\",\n"
                        "        \"range\": [1.0, 2.0]\n"
                        "    },\n"
                        "    \"eased\": {\n"
                        "        \"type\": \"ease\",\n"
                        "        \"range\": [0.0, 0.0],\n"
                        "        \"easing_function\": \"out_cubic\",\n"
                        "        \"easing_values\": [0.0, 1.50]\n"
                        "    }\n"
                        "}");

        float_generator read_constant;
        float_generator read_eased;
        json_string_reader r(text, false);
        read_constant.serialize(r.get_serializer(), "constant");
        read_eased.serialize(r.get_serializer(), "eased");
        EXPECT_EQ(r.get_reader().get_error_count(), 0u);
        EXPECT_EQ(read_constant, constant);
        EXPECT_EQ(read_eased, eased);
    }

    TEST(float_generator, unknown_kind_names_are_reported_and_keep_the_kind)
    {
        handler_recorder quiet(error_handler_result::skip, true);
        float_generator generator = make_generator(float_generator_kind::random, {0.f, 1.f});
        json_string_reader r(R"({"g": {"type": "wobble", "range": [2, 3]}})", false);
        generator.serialize(r.get_serializer(), "g");
        EXPECT_EQ(r.get_reader().get_errors(), std::vector<std::string>{"[g] failed to parse \"wobble\". key=type"});
        EXPECT_EQ(generator.kind, float_generator_kind::random);
        EXPECT_EQ(generator.range, (float_range{2.f, 3.f}));
    }
} // namespace velk
