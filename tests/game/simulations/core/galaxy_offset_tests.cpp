#include "engine/serialization/serialize.h"
#include "engine/strings/to_string.h"
#include "game/simulations/core/galaxy_offset.h"
#include "support/float3_expectations.h"
#include "support/handler_recorder.h"
#include "tests/engine/serialization/recording_formats.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::expect_near;
        using velk::testing::handler_recorder;
        using velk::testing::recording_writer;
        using velk::testing::scripted_reader;

        // A quarter turn: the unit's x axis points along world z, y along
        // world -x, z along world y.
        const float3x3 quarter_turned{{0.f, 0.f, 1.f}, {-1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}};

        TEST(galaxy_offset_test, to_global_turns_only_unit_space_offsets)
        {
            EXPECT_EQ(galaxy_offset::to_global({galaxy_offset_space::unit, {1.f, 0.f, 0.f}}, quarter_turned),
                      (float3{0.f, 0.f, 1.f}));
            EXPECT_EQ(galaxy_offset::to_global({galaxy_offset_space::global, {1.f, 0.f, 0.f}}, quarter_turned),
                      (float3{1.f, 0.f, 0.f}));
            // x r0 + y r1 + z r2.
            EXPECT_EQ(galaxy_offset::to_global({galaxy_offset_space::unit, {1.f, 2.f, 3.f}}, quarter_turned),
                      (float3{-2.f, 3.f, 1.f}));
        }

        TEST(galaxy_offset_test, apply_keeps_double_precision_far_from_the_origin)
        {
            const double3 far{1e10, -3e9, 7.0};
            const double3 moved =
                galaxy_offset::apply({galaxy_offset_space::unit, {0.25f, 0.5f, 0.f}}, far, quarter_turned);
            // A float would lose the quarter at ten billion.
            EXPECT_EQ(moved, (double3{1e10 - 0.5, -3e9, 7.25}));
        }

        TEST(galaxy_offset_test, apply_to_transform_turns_the_basis_in_unit_space_only)
        {
            const float3x3 tilt{{1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, -1.f, 0.f}};
            galaxy_offset_with_rotation offset{
                {galaxy_offset_space::global, {1.f, 2.f, 3.f}}, galaxy_offset_space::unit, tilt};

            const galaxy_transform in_unit_space =
                galaxy_offset::apply_to_transform(offset, {10.0, 0.0, 0.0}, quarter_turned);
            EXPECT_EQ(in_unit_space.position, (double3{11.0, 2.0, 3.0}));
            EXPECT_EQ(in_unit_space.basis, tilt * quarter_turned);
            EXPECT_EQ(in_unit_space.basis.r1, (float3{0.f, 1.f, 0.f}));

            offset.rotation_space = galaxy_offset_space::global;
            EXPECT_EQ(galaxy_offset::apply_to_transform(offset, {10.0, 0.0, 0.0}, quarter_turned).basis, tilt);
        }

        TEST(galaxy_transform_test, transform_places_a_local_point_and_keeps_the_basis)
        {
            const galaxy_transform moved =
                galaxy_transform::transform({{1e12, 0.0, 0.0}, quarter_turned}, {1.f, 2.f, 3.f});
            EXPECT_EQ(moved.position, (double3{1e12 - 2.0, 3.0, 1.0}));
            EXPECT_EQ(moved.basis, quarter_turned);
        }

        TEST(galaxy_offset_test, text_names_the_space)
        {
            EXPECT_EQ((galaxy_offset{galaxy_offset_space::unit, {1.f, 2.5f, -3.f}}.to_string({})), "1, 2.5, -3 (unit)");
            to_string_params fixed;
            fixed.precision = 1;
            EXPECT_EQ((galaxy_offset{galaxy_offset_space::global, {1.f, 0.f, 0.f}}.to_string(fixed)),
                      "1.0, 0.0, 0.0 (global)");

            handler_recorder recorder;
            EXPECT_EQ(to_string(galaxy_offset_space::count), "???");
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
            EXPECT_EQ(to_string(static_cast<galaxy_offset_space>(3)), "");
        }

        TEST(galaxy_offset_test, serializes_the_space_by_value)
        {
            galaxy_offset offset{galaxy_offset_space::unit, {1.f, 2.f, 3.f}};
            recording_writer writer;
            {
                serializer s(writer);
                serialize(s, "offset", offset);
            }
            const std::vector<std::string> expected = {
                "begin_object offset",
                "i32 space 1",
                "begin_array offset size=3 compression=0 fixed=true single_line=true",
                "float_element 1",
                "float_element 2",
                "float_element 3",
                "end_array",
                "end_object",
            };
            EXPECT_EQ(writer.calls, expected);
        }

        TEST(galaxy_offset_test, reading_a_space_out_of_range_keeps_the_space)
        {
            scripted_reader reader({i64{2}, 4.0, 5.0, 6.0});
            galaxy_offset offset{galaxy_offset_space::unit, {}};
            {
                serializer s(reader);
                serialize(s, offset);
            }
            EXPECT_EQ(reader.errors, std::vector<std::string>{"enum out of range. key=space value=2"});
            EXPECT_EQ(offset.space, galaxy_offset_space::unit);
            EXPECT_EQ(offset.offset, (float3{4.f, 5.f, 6.f}));
        }
    } // namespace
} // namespace velk
