#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "tests/engine/serialization/recording_formats.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::recording_writer;
        using velk::testing::scripted_reader;

        struct test_brush final
        {
        };

        std::vector<std::string> write_calls(const std::function<void(serializer&)>& serialize_value)
        {
            recording_writer w;
            serializer s(w);
            serialize_value(s);
            return w.calls;
        }

        resource_ptr<test_brush> make_brush_ptr(const std::string& id)
        {
            resource_ptr<test_brush> ptr;
            ptr.set_id(resource_id(id));
            return ptr;
        }
    } // namespace

    TEST(serialize_resource_ptr, travels_as_the_id_text_unchanged)
    {
        resource_ptr<test_brush> ptr = make_brush_ptr("\\\\server\\share\\brush");
        EXPECT_EQ(write_calls([&](serializer& s) { serialize_resource_ptr(s, "icon", ptr); }),
                  std::vector<std::string>{"string icon \\\\server\\share\\brush"});

        scripted_reader r({std::string("gui\\\\icons\\ship")});
        serializer s(r);
        serialize_resource_ptr(s, "icon", ptr);
        EXPECT_EQ(ptr.get_id().get_text(), "gui\\\\icons\\ship");
        EXPECT_EQ(ptr.get_id().get_hash(), hash_resource_id_text("gui\\\\icons\\ship"));
        EXPECT_EQ(ptr.get_id().get_id_source(), "script");
        EXPECT_EQ(r.calls, std::vector<std::string>{"icon"});
    }

    TEST(serialize_resource_ptr, a_default_id_is_left_out_and_read_back_from_an_absent_key)
    {
        resource_ptr<test_brush> ptr = make_brush_ptr("default");
        EXPECT_EQ(write_calls([&](serializer& s) { serialize_resource_ptr_allowing_default(s, "style", ptr); }),
                  std::vector<std::string>{"presence style false"});
        ptr = make_brush_ptr("fancy");
        EXPECT_EQ(write_calls([&](serializer& s) { serialize_resource_ptr_allowing_default(s, "style", ptr); }),
                  (std::vector<std::string>{"presence style true", "string style fancy"}));
        EXPECT_EQ(write_calls([&](serializer& s) { serialize_resource_ptr_with_default(s, "style", ptr, "fancy"); }),
                  std::vector<std::string>{"presence style false"});

        scripted_reader r({false, true, std::string("plain")});
        serializer s(r);
        serialize_resource_ptr_with_default(s, "style", ptr, "base");
        EXPECT_EQ(ptr.get_id().get_text(), "base");
        EXPECT_EQ(ptr.get_id().get_hash(), hash_resource_id_text("base"));
        EXPECT_EQ(ptr.get_id().get_id_source(), "script");
        serialize_resource_ptr_allowing_default(s, "style", ptr);
        EXPECT_EQ(ptr.get_id().get_text(), "plain");
    }

    TEST(serialize_resource_ptr, lists_of_references_use_the_element_form)
    {
        std::vector<resource_ptr<test_brush>> list;
        list.push_back(make_brush_ptr("a"));
        list.push_back(make_brush_ptr("b\\c"));
        EXPECT_EQ(write_calls([&](serializer& s) { serialize_vector(s, "sounds", list); }),
                  (std::vector<std::string>{"begin_array sounds size=2 compression=0 fixed=false single_line=false",
                                            "string_element a", "string_element b\\c", "end_array"}));

        scripted_reader r({i64{1}, std::string("x")});
        serializer s(r);
        serialize_vector(s, "sounds", list);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].get_id().get_text(), "x");
        EXPECT_EQ(list[0].get_id().get_id_source(), "script");
    }

    TEST(resource_id, hashes_its_text_with_fnv1a)
    {
        // Worked out by hand from the offset basis and the prime.
        EXPECT_EQ(hash_resource_id_text(""), 14695981039346656037ull);
        EXPECT_EQ(hash_resource_id_text("a"), 0xaf63dc4c8601ec8cull);
        EXPECT_EQ(hash_resource_id_text("foobar"), 0x85944171f73967e8ull);
        EXPECT_EQ(resource_id().get_hash(), 14695981039346656037ull);
        EXPECT_EQ(resource_id("a", "x"), resource_id("a", "y"));
        EXPECT_FALSE(resource_id("a") == resource_id("A"));
    }
} // namespace velk
