#include "engine/io/file_stream.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/serialization/serialize_int2.h"
#include "engine/serialization/writers/json_writer.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/engine/serialization/json/json_schema_validation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using velk::testing::handler_recorder;
        using velk::testing::temp_folder;
        using velk::testing::validate_json_file;

        std::string write_json(const std::function<void(writer&)>& body)
        {
            json_string_writer w;
            body(w.get_serializer().get_writer());
            return w.get_string();
        }

        std::string schema_text(const json_schema& schema)
        {
            return write_json([&](writer& w) { schema.write(w); });
        }

        // The members a property node writes, as the text of an object.
        std::string property_text(const json_schema_property& property)
        {
            return write_json([&](writer& w) { property.write_members(w); });
        }

        // A small record and its schema.
        struct ship
        {
            std::string name;
            i32 crew = 0;
            std::string hull_class;
            float3 position;
            int2 cell;
            std::vector<f32> weights;
            bool is_flagship = false;
            f32 armor = 0.f;
        };

        void serialize(serializer& s, ship& value)
        {
            serialize(s, "name", value.name);
            serialize(s, "crew", value.crew);
            serialize(s, "hull_class", value.hull_class);
            serialize_float3(s, "position", value.position);
            serialize_int2(s, "cell", value.cell);
            serialize_vector(s, "weights", value.weights);
            serialize_bool_with_default(s, "is_flagship", value.is_flagship, false);
            serialize(s, "armor", value.armor);
        }

        json_schema make_ship_schema()
        {
            json_schema schema;
            schema.set_title("ship");
            schema.set_description("A ship of the test fleet.");
            schema.add_def("float3", json_schema_property::from_items(json_schema_items::make_float3()));

            json_schema_number_range crew;
            crew.set_integer_minimum(1, false);
            crew.set_integer_maximum(500, false);
            json_schema_number_range armor;
            armor.set_minimum(0.f, false);
            armor.set_maximum(1.f, true);
            json_schema_items weights =
                json_schema_items::from_property(json_schema_property::from_type(json_schema_type::number));
            weights.set_max_items(4);

            schema.add_property_with_description_and_required(
                "name", json_schema_property::from_type(json_schema_type::string), "Display name.", true);
            schema.add_property_with_description_and_required("crew", json_schema_property::from_integer_range(crew),
                                                              "", true);
            schema.add_property_with_description_and_required(
                "hull_class", json_schema_property::from_enum_values({"frigate", "cruiser"}), "", true);
            schema.add_property_with_description_and_required(
                "position", json_schema_property::from_ref(make_json_schema_def_ref("float3")), "", true);
            schema.add_property("cell", json_schema_property::from_items(json_schema_items::make_int2()));
            schema.add_property("weights", json_schema_property::from_items(std::move(weights)));
            schema.add_property("is_flagship", json_schema_property::from_type(json_schema_type::boolean));
            schema.add_property("armor", json_schema_property::from_number_range(armor));
            return schema;
        }
    } // namespace

    TEST(json_schema, document_layout)
    {
        // Members in a fixed order, properties and required names in
        // ascending order whatever the order of the calls, definitions last.
        EXPECT_EQ(schema_text(make_ship_schema()), R"json({
    "$schema": "http://json-schema.org/draft-07/schema#",
    "title": "ship",
    "description": "A ship of the test fleet.",
    "type": "object",
    "properties": {
        "armor": {
            "type": "number",
            "minimum": 0.0,
            "exclusiveMaximum": 1.0
        },
        "cell": {
            "type": "array",
            "items": {
                "type": "integer"
            },
            "minItems": 2,
            "maxItems": 2
        },
        "crew": {
            "type": "integer",
            "minimum": 1,
            "maximum": 500
        },
        "hull_class": {
            "type": "string",
            "enum": [
                "frigate",
                "cruiser"
            ]
        },
        "is_flagship": {
            "type": "boolean"
        },
        "name": {
            "description": "Display name.",
            "type": "string"
        },
        "position": {
            "$ref": "#/$defs/float3"
        },
        "weights": {
            "type": "array",
            "items": {
                "type": "number"
            },
            "maxItems": 4
        }
    },
    "required": [
        "crew",
        "hull_class",
        "name",
        "position"
    ],
    "unevaluatedProperties": false,
    "$defs": {
        "float3": {
            "type": "array",
            "items": {
                "type": "number"
            },
            "minItems": 3,
            "maxItems": 3
        }
    }
})json");
    }

    TEST(json_schema, node_members)
    {
        json_schema_property reference = json_schema_property::from_ref(make_json_schema_def_ref("float3"));
        reference.set_description("Where.");
        EXPECT_EQ(property_text(reference), "{\n    \"description\": \"Where.\",\n    \"$ref\": \"#/$defs/float3\"\n}");

        EXPECT_EQ(property_text(json_schema_property::from_const(json_schema_const::from_bool(true))),
                  "{\n    \"const\": true\n}");
        EXPECT_EQ(property_text(json_schema_property::from_const(json_schema_const::from_bool(false))),
                  "{\n    \"const\": false\n}");
        EXPECT_EQ(property_text(json_schema_property::from_const(json_schema_const("unit"))),
                  "{\n    \"const\": \"unit\"\n}");

        json_schema_number_range above_zero;
        above_zero.set_minimum(0.f, true);
        EXPECT_EQ(property_text(json_schema_property::from_number_range(above_zero)),
                  "{\n    \"type\": \"number\",\n    \"exclusiveMinimum\": 0.0\n}");
        json_schema_number_range below_ten;
        below_ten.set_integer_maximum(10, true);
        EXPECT_EQ(property_text(json_schema_property::from_integer_range(below_ten)),
                  "{\n    \"type\": \"integer\",\n    \"exclusiveMaximum\": 10\n}");

        // A node never given a type, and an empty object node.
        EXPECT_EQ(property_text(json_schema_property()), "{\n    \"type\": \"null\"\n}");
        EXPECT_EQ(property_text(json_schema_property::from_object(json_schema_object())),
                  "{\n    \"type\": \"object\",\n    \"unevaluatedProperties\": false\n}");
        EXPECT_EQ(json_schema_type_to_string(static_cast<json_schema_type>(7)), "");
    }

    TEST(json_schema, empty_root_and_nested_objects)
    {
        json_schema empty;
        EXPECT_EQ(schema_text(empty), "{\n    \"$schema\": \"http://json-schema.org/draft-07/schema#\",\n    "
                                      "\"title\": \"\",\n    \"description\": \"\",\n    \"type\": \"object\",\n    "
                                      "\"unevaluatedProperties\": false\n}");

        // The lists, if / then and pattern properties, whose objects write no
        // "unevaluatedProperties" of their own.
        json_schema_object rule;
        json_schema_object if_object;
        if_object.add_property("kind", json_schema_property::from_const(json_schema_const("carrier")));
        json_schema_object then_object;
        then_object.add_property_with_description_and_required(
            "hangar", json_schema_property::from_type(json_schema_type::integer), "", true);
        rule.make_if_then(json_schema_object(), json_schema_object());
        rule.make_if_then(std::move(if_object), std::move(then_object));
        json_schema_object one;
        one.add_property("a", json_schema_property::from_type(json_schema_type::string));
        json_schema_object any;
        json_schema_object patterns;
        json_schema_object pattern_object;
        pattern_object.add_property("z", json_schema_property::from_type(json_schema_type::boolean));
        patterns.add_pattern_property("^x_", std::move(pattern_object));
        patterns.add_one_of(std::move(one));
        patterns.add_any_of(std::move(any));
        patterns.add_all_of(std::move(rule));
        EXPECT_EQ(property_text(json_schema_property::from_object(std::move(patterns))), R"json({
    "type": "object",
    "oneOf": [
        {
            "properties": {
                "a": {
                    "type": "string"
                }
            }
        }
    ],
    "allOf": [
        {
            "if": {
                "properties": {
                    "kind": {
                        "const": "carrier"
                    }
                }
            },
            "then": {
                "properties": {
                    "hangar": {
                        "type": "integer"
                    }
                },
                "required": [
                    "hangar"
                ]
            }
        }
    ],
    "anyOf": [
        {}
    ],
    "patternProperties": {
        "^x_": {
            "properties": {
                "z": {
                    "type": "boolean"
                }
            }
        }
    },
    "unevaluatedProperties": false
})json");
    }

    TEST(json_schema, names_in_byte_order_and_repeated_names)
    {
        json_schema schema;
        schema.add_property("b", json_schema_property::from_type(json_schema_type::string));
        schema.add_property("a", json_schema_property::from_type(json_schema_type::string));
        schema.add_property("B", json_schema_property::from_type(json_schema_type::string));
        {
            handler_recorder recorder;
            schema.add_property("a", json_schema_property::from_type(json_schema_type::boolean));
            EXPECT_THAT(recorder.assert_texts(),
                        ElementsAre("_data->properties.find(name) == _data->properties.end()"));
        }
        schema.add_def("second", json_schema_property::from_type(json_schema_type::string));
        schema.add_def("first", json_schema_property::from_type(json_schema_type::string));
        schema.add_def("first", json_schema_property::from_type(json_schema_type::integer));
        const std::string text = schema_text(schema);
        const auto at = [&](const char* member) { return text.find(member); };
        EXPECT_LT(at("\"B\""), at("\"a\""));
        EXPECT_LT(at("\"a\""), at("\"b\""));
        EXPECT_LT(at("\"first\""), at("\"second\""));
        // The first "a" stays; the second definition of "first" replaces the first.
        EXPECT_EQ(text.find("boolean"), std::string::npos);
        EXPECT_NE(text.find("\"first\": {\n            \"type\": \"integer\""), std::string::npos) << text;
    }

    TEST(json_schema, object_and_array_are_not_plain_types)
    {
        handler_recorder recorder;
        json_schema_property::from_type(json_schema_type::object);
        json_schema_property::from_type(json_schema_type::array);
        EXPECT_THAT(recorder.assert_texts(),
                    ElementsAre("type != json_schema_type::object", "type != json_schema_type::array"));
    }

    TEST(json_schema, validates_the_json_of_its_record)
    {
        if (!velk::testing::has_json_schema_validator())
        {
            GTEST_SKIP() << "python3 with jsonschema is not installed";
        }
        const temp_folder folder;
        const auto write_file = [&](const std::string& name, const std::function<void(writer&)>& body) {
            const auto path = folder / name;
            file_stream_ptr output = open_file_stream(path, file_mode::create_write, true);
            {
                json_writer w(*output, path.string(), std::nullopt);
                body(w);
            }
            return path.string();
        };
        const std::string schema_path = write_file("ship-schema.json", [](writer& w) { make_ship_schema().write(w); });
        const auto write_ship = [&](const std::string& name, ship value) {
            return write_file(name, [&](writer& w) {
                serializer s(w);
                serialize(s, value);
            });
        };
        ship valid{"Resolute", 120, "cruiser", {1.f, 2.f, 3.f}, {4, -5}, {0.5f, 1.f}, true, 0.25f};
        ship too_many_crew = valid;
        too_many_crew.crew = 501;
        ship unknown_class = valid;
        unknown_class.hull_class = "barge";
        ship too_heavy = valid;
        too_heavy.weights = {1.f, 2.f, 3.f, 4.f, 5.f};
        ship full_armor = valid;
        full_armor.armor = 1.f;

        EXPECT_EQ(validate_json_file(schema_path, write_ship("valid.json", valid)), 0);
        for (const auto& [name, value] : {std::pair{"crew.json", too_many_crew}, std::pair{"class.json", unknown_class},
                                          std::pair{"weights.json", too_heavy}, std::pair{"armor.json", full_armor}})
        {
            EXPECT_EQ(validate_json_file(schema_path, write_ship(name, value)), 1) << name;
        }
    }
} // namespace velk
