#pragma once

#include "engine/utility/integer_types.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velk
{
    class writer;
    class json_schema_property;

    // Builds the JSON Schema (draft 07) that describes a data-defined file
    // type, for editors and external tools; nothing is validated here. The
    // nodes are move-only values that own their children; shared node
    // definitions live under "$defs" and are referred to with
    // make_json_schema_def_ref. Members come out in a fixed order, names in
    // ascending byte order, so that a schema's text only changes with it.
    enum class json_schema_type : u32
    {
        string = 0,
        number = 1,
        integer = 2,
        object = 3,
        array = 4,
        boolean = 5,
        null = 6,
    };

    // "string", "number", ...; an empty text for any other value.
    std::string_view json_schema_type_to_string(json_schema_type type);

    // The bounds of an integer or number node. A bound set as an integer or
    // as a float is written in the kind of the node that holds the range.
    struct json_schema_number_range
    {
        std::optional<std::variant<i32, f32>> minimum;
        std::optional<std::variant<i32, f32>> maximum;
        bool exclusive_minimum = false;
        bool exclusive_maximum = false;

        void set_integer_minimum(i32 value, bool exclusive);
        void set_minimum(f32 value, bool exclusive);
        void set_integer_maximum(i32 value, bool exclusive);
        void set_maximum(f32 value, bool exclusive);
    };

    // A constant: a bool or a text.
    class json_schema_const
    {
      public:
        explicit json_schema_const(std::string text);
        static json_schema_const from_bool(bool value);

        bool is_bool() const { return _is_bool; }
        bool get_bool() const { return _bool_value; }
        const std::string& get_text() const { return _text; }

      private:
        json_schema_const() = default;

        bool _is_bool = false;
        bool _bool_value = false;
        std::string _text;
    };

    // The members of an object node: named properties, pattern properties,
    // the oneOf / anyOf / allOf lists and an if / then rule.
    class json_schema_object
    {
      public:
        json_schema_object();
        ~json_schema_object();
        json_schema_object(json_schema_object&&) noexcept;
        json_schema_object& operator=(json_schema_object&&) noexcept;

        // Stores the property under a name that must be new, after setting
        // its description and whether it is required.
        void add_property(std::string name, json_schema_property property);
        void add_property_with_description(std::string name, json_schema_property property, std::string description);
        void add_property_with_description_and_required(std::string name, json_schema_property property,
                                                        std::string description, bool required);
        void add_pattern_property(std::string pattern, json_schema_object object);
        void add_one_of(json_schema_object object);
        void add_any_of(json_schema_object object);
        void add_all_of(json_schema_object object);
        // Sets this object's if / then rule, replacing an earlier one. A
        // conditional rule among others is a fresh object with the rule,
        // appended to all_of.
        void make_if_then(json_schema_object if_object, json_schema_object then_object);

        // Writes the members into the current JSON object;
        // "unevaluatedProperties" only with the switch.
        void write_members(writer& w, bool with_unevaluated_properties) const;

      private:
        struct data;
        std::unique_ptr<data> _data;
    };

    // The "items" of an array node: the node every element follows and the
    // optional bounds of the count.
    class json_schema_items
    {
      public:
        // No element yet: one must be set before an array node holding these
        // items is written.
        json_schema_items();
        ~json_schema_items();
        json_schema_items(json_schema_items&&) noexcept;
        json_schema_items& operator=(json_schema_items&&) noexcept;

        static json_schema_items from_property(json_schema_property element);
        void set_min_items(i32 count);
        void set_max_items(i32 count);

        // Exactly 3 numbers, 9 numbers, 2 integers.
        static json_schema_items make_float3();
        static json_schema_items make_float3x3();
        static json_schema_items make_int2();

        // "items", then "minItems" and "maxItems" when set.
        void write_members(writer& w) const;

      private:
        // Exactly count elements of a plain type.
        static json_schema_items make_exact_count(json_schema_type type, i32 count);

        std::unique_ptr<json_schema_property> _element;
        std::optional<i32> _min_items;
        std::optional<i32> _max_items;
    };

    // One schema node.
    class json_schema_property
    {
      public:
        // A node without type (written as "null").
        json_schema_property();
        ~json_schema_property();
        json_schema_property(json_schema_property&&) noexcept;
        json_schema_property& operator=(json_schema_property&&) noexcept;

        // A plain type: neither object nor array, which have their makers.
        static json_schema_property from_type(json_schema_type type);
        static json_schema_property from_object(json_schema_object object);
        static json_schema_property from_items(json_schema_items items);
        static json_schema_property from_integer_range(const json_schema_number_range& range);
        static json_schema_property from_number_range(const json_schema_number_range& range);
        // A string restricted to the texts.
        static json_schema_property from_enum_values(std::vector<std::string> values);
        // Only a reference to a definition (see make_json_schema_def_ref).
        static json_schema_property from_ref(std::string reference);
        // Only a constant.
        static json_schema_property from_const(json_schema_const value);

        void set_description(std::string description);
        bool is_required() const { return _is_required; }

        void write_members(writer& w) const;

      private:
        friend class json_schema_object;

        json_schema_type _type = json_schema_type::null;
        json_schema_object _object;
        json_schema_items _items;
        json_schema_number_range _integer_range;
        json_schema_number_range _number_range;
        std::vector<std::string> _enum_values;
        std::optional<std::string> _ref;
        std::optional<json_schema_const> _const_value;
        std::string _description;
        bool _is_required = false;
    };

    // The root document: a title, a description, the root object's members
    // and the shared definitions.
    class json_schema
    {
      public:
        void set_title(std::string title);
        void set_description(std::string description);

        void add_property(std::string name, json_schema_property property);
        void add_property_with_description(std::string name, json_schema_property property, std::string description);
        void add_property_with_description_and_required(std::string name, json_schema_property property,
                                                        std::string description, bool required);
        void add_all_of(json_schema_object object);
        // Stores the node under the name, replacing an earlier one.
        void add_def(std::string name, json_schema_property property);

        // Writes the document into the writer's current (root) object.
        void write(writer& w) const;

      private:
        std::string _title;
        std::string _description;
        json_schema_object _root;
        std::map<std::string, json_schema_property> _definitions;
    };

    // "#/$defs/{name}", for json_schema_property::from_ref.
    std::string make_json_schema_def_ref(std::string_view name);
} // namespace velk
