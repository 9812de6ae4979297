#include "engine/math/bounding_box.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serializer.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(bounding_box, corners_run_around_the_back_face_then_the_front_face)
    {
        const bounding_box box{{10.f, 20.f, 30.f}, {1.f, 2.f, 3.f}};
        const std::array<float3, 8> expected{float3{-1.f, -2.f, -3.f}, float3{1.f, -2.f, -3.f}, float3{1.f, 2.f, -3.f},
                                             float3{-1.f, 2.f, -3.f},  float3{-1.f, -2.f, 3.f}, float3{1.f, -2.f, 3.f},
                                             float3{1.f, 2.f, 3.f},    float3{-1.f, 2.f, 3.f}};
        EXPECT_EQ(box.get_corners(), expected);
    }

    TEST(bounding_box, transformed_corners_rotate_about_the_origin_then_move)
    {
        // A quarter turn about y: x goes to -z and z to x.
        const float3x3 rotation{{0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}};
        const bounding_box box{{1.f, 0.f, 0.f}, {1.f, 2.f, 3.f}};
        const std::array<float3, 8> corners = box.get_transformed_corners(float3{10.f, 0.f, 0.f}, rotation);
        // Corner 0: (1, 0, 0) + (-1, -2, -3) = (0, -2, -3), rotated (-3, -2, 0), moved (7, -2, 0).
        EXPECT_EQ(corners[0], (float3{7.f, -2.f, 0.f}));
        // Corner 6: (2, 2, 3), rotated (3, 2, -2), moved (13, 2, -2).
        EXPECT_EQ(corners[6], (float3{13.f, 2.f, -2.f}));
    }

    TEST(bounding_box, a_flat_box_has_coinciding_corners)
    {
        const bounding_box box{{0.f, 0.f, 0.f}, {1.f, 1.f, 0.f}};
        const std::array<float3, 8> corners = box.get_corners();
        for (std::size_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ(corners[i], corners[i + 4]);
        }
    }

    TEST(bounding_box, schema_is_an_object_of_two_three_number_arrays)
    {
        json_string_writer w;
        make_json_schema_bounding_box().write_members(w.get_serializer().get_writer());
        const std::string float3_items = "{\n"
                                         "            \"type\": \"array\",\n"
                                         "            \"items\": {\n"
                                         "                \"type\": \"number\"\n"
                                         "            },\n"
                                         "            \"minItems\": 3,\n"
                                         "            \"maxItems\": 3\n"
                                         "        }";
        EXPECT_EQ(w.get_string(), "{\n"
                                  "    \"type\": \"object\",\n"
                                  "    \"properties\": {\n"
                                  "        \"center\": " +
                                      float3_items +
                                      ",\n"
                                      "        \"extents\": " +
                                      float3_items +
                                      "\n"
                                      "    },\n"
                                      "    \"unevaluatedProperties\": false\n"
                                      "}");
    }
} // namespace velk
