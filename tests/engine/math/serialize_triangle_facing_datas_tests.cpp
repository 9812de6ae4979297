#include "engine/math/serialize_triangle_facing_datas.h"
#include "engine/serialization/serialize.h"
#include "tests/engine/serialization/recording_formats.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        struct facing_record
        {
            i32 value = 0;
        };

        void serialize(serializer& s, facing_record& record)
        {
            velk::serialize(s, "value", record.value);
        }
    } // namespace

    TEST(serialize_triangle_facing_datas, one_object_per_facing_in_enumeration_order)
    {
        std::array<facing_record, 6> datas{{{1}, {2}, {3}, {4}, {5}, {6}}};
        velk::testing::recording_writer w;
        {
            serializer s(w);
            serialize_triangle_facing_datas(s, "triangle_facing_datas", datas);
        }
        EXPECT_EQ(w.calls, (std::vector<std::string>{"begin_object triangle_facing_datas",
                                                     "begin_object up",
                                                     "i32 value 1",
                                                     "end_object",
                                                     "begin_object down",
                                                     "i32 value 2",
                                                     "end_object",
                                                     "begin_object left",
                                                     "i32 value 3",
                                                     "end_object",
                                                     "begin_object right",
                                                     "i32 value 4",
                                                     "end_object",
                                                     "begin_object front",
                                                     "i32 value 5",
                                                     "end_object",
                                                     "begin_object back",
                                                     "i32 value 6",
                                                     "end_object",
                                                     "end_object"}));

        velk::testing::scripted_reader r({i64{7}, i64{8}, i64{9}, i64{10}, i64{11}, i64{12}});
        {
            serializer s(r);
            serialize_triangle_facing_datas(s, "triangle_facing_datas", datas);
        }
        EXPECT_TRUE(r.errors.empty());
        EXPECT_EQ(datas[0].value, 7);
        EXPECT_EQ(datas[5].value, 12);
        EXPECT_EQ(r.calls.front(), "begin_object triangle_facing_datas");
        EXPECT_EQ(r.calls[1], "begin_object up");
    }
} // namespace velk
