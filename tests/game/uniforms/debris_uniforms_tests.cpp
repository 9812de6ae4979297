#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serializer.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/debris_uniforms.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        std::vector<std::string> debris_uniforms_test_read(const std::string& text, debris_uniforms& uniforms)
        {
            json_string_reader r(text, true);
            r.get_reader().set_log_errors_only(true);
            uniforms.serialize(r.get_serializer());
            r.get_reader().report_errors();
            return r.get_reader().get_errors();
        }

        std::string debris_uniforms_test_write(debris_uniforms& uniforms)
        {
            json_string_writer w;
            uniforms.serialize(w.get_serializer());
            return w.get_string();
        }

        TEST(debris_uniforms_test, groups_are_written_in_name_order_and_a_repeated_name_keeps_the_first)
        {
            debris_uniforms uniforms;
            const std::vector<std::string> duplicate = debris_uniforms_test_read(R"({"groups": [
                ["b", {"sizes": {"small_debris": ["x"], "large_debris": []}}],
                ["a", {"sizes": {"small_debris": [], "large_debris": ["y", "z"]}}],
                ["b", {"sizes": {"small_debris": ["w"], "large_debris": []}}]]})",
                                                                                 uniforms);
            ASSERT_FALSE(duplicate.empty());
            EXPECT_NE(duplicate.front().find("duplicate key in map. map=groups duplicate_key=b"), std::string::npos)
                << duplicate.front();
            ASSERT_NE(uniforms.find_group("b"), nullptr);
            ASSERT_EQ(uniforms.find_group("b")->sizes[0].size(), 1u);
            EXPECT_EQ(uniforms.find_group("b")->sizes[0][0].get_id().get_text(), "x");
            ASSERT_NE(uniforms.find_group("a"), nullptr);
            EXPECT_EQ(uniforms.find_group("a")->sizes[1].size(), 2u);
            EXPECT_EQ(uniforms.find_group("c"), nullptr);

            debris_uniforms copy;
            EXPECT_TRUE(debris_uniforms_test_read(debris_uniforms_test_write(uniforms), copy).empty());
            const std::string written = debris_uniforms_test_write(copy);
            EXPECT_LT(written.find("\"a\""), written.find("\"b\""));
            // Empty lists are written as empty arrays and read back.
            EXPECT_TRUE(copy.find_group("a")->sizes[0].empty());
            EXPECT_NE(written.find("small_debris"), std::string::npos);

            // A list entry that is no pair is the reader's size error.
            debris_uniforms bad;
            const std::vector<std::string> errors =
                debris_uniforms_test_read(R"({"groups": [["a", {"sizes": {"small_debris": [], "large_debris": []}},
                                                               "extra"]]})",
                                          bad);
            ASSERT_FALSE(errors.empty());
            EXPECT_NE(errors.front().find("static array size mismatch"), std::string::npos);
        }

        TEST(debris_uniforms_test, checksum_weighs_sizes_and_groups_by_position)
        {
            // A group of two empty lists: 1 x 1 + 1 x 2.
            EXPECT_EQ(make_checksum(debris_group{}), 3u);

            debris_uniforms uniforms;
            ASSERT_TRUE(debris_uniforms_test_read(R"({"groups": [
                ["b", {"sizes": {"small_debris": [], "large_debris": ["y"]}}],
                ["a", {"sizes": {"small_debris": [], "large_debris": []}}]]})",
                                                  uniforms)
                            .empty());
            const u32 group_b = 1u + make_text_checksum("y") * 2u;
            u32 checksum = 0;
            uniforms.make_checksum(checksum);
            EXPECT_EQ(checksum, (3u + make_text_checksum("a")) * 1u + (group_b + make_text_checksum("b")) * 2u);
        }

        TEST(debris_uniforms_test, every_piece_needs_a_debris_and_a_physics_part)
        {
            test_world world;
            debris_uniforms uniforms;
            ASSERT_TRUE(debris_uniforms_test_read(R"({"groups": [
                ["g", {"sizes": {"small_debris": ["test_debris_fragment", "test_ship"],
                                 "large_debris": ["test_gravity_well"]}}]]})",
                                                  uniforms)
                            .empty());
            uniforms_validation_params params(test_world_data::get().uniforms());
            uniforms.validate(params);
            const std::string ship = world.get_unit_definition("test_ship").get_name();
            const std::string well = world.get_unit_definition("test_gravity_well").get_name();
            const std::vector<std::string> expected = {"debris_group_size:" + ship + " requires 'debris'",
                                                       "debris_group_size:" + well + " requires 'debris'",
                                                       "debris_group_size:" + well + " requires 'physics'"};
            EXPECT_EQ(params.get_errors(), expected);

            // The test data's own groups are sound.
            uniforms_validation_params data_params(test_world_data::get().uniforms());
            test_world_data::get().uniforms().debris.validate(data_params);
            EXPECT_TRUE(data_params.get_errors().empty());
        }
    } // namespace
} // namespace velk
