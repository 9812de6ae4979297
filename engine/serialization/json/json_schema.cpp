#include "engine/serialization/json/json_schema.h"

#include "engine/serialization/writer.h"
#include "engine/utility/assert.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        // The meta-schema identifier that draft 07 publishes for its schemas.
        constexpr std::string_view draft_07_meta_schema = "http://json-schema.org/draft-07/schema#";

        i32 bound_as_integer(const std::variant<i32, f32>& bound)
        {
            if (const i32* value = std::get_if<i32>(&bound))
            {
                return *value;
            }
            return static_cast<i32>(std::get<f32>(bound));
        }

        f32 bound_as_float(const std::variant<i32, f32>& bound)
        {
            if (const f32* value = std::get_if<f32>(&bound))
            {
                return *value;
            }
            return static_cast<f32>(std::get<i32>(bound));
        }

        void write_range(writer& w, const json_schema_number_range& range, bool is_integer)
        {
            const auto write_bound = [&](std::string_view key, const std::variant<i32, f32>& bound) {
                if (is_integer)
                {
                    w.write_i32(key, bound_as_integer(bound));
                }
                else
                {
                    w.write_float(key, bound_as_float(bound));
                }
            };
            if (range.minimum)
            {
                write_bound(range.exclusive_minimum ? "exclusiveMinimum" : "minimum", *range.minimum);
            }
            if (range.maximum)
            {
                write_bound(range.exclusive_maximum ? "exclusiveMaximum" : "maximum", *range.maximum);
            }
        }

        // A named member per entry, each an object holding the entry's members.
        template <typename Map, typename WriteMembers>
        void write_named_objects(writer& w, std::string_view key, const Map& entries, WriteMembers&& write_members)
        {
            w.begin_object(key);
            for (const auto& [name, entry] : entries)
            {
                w.begin_object(name);
                write_members(entry);
                w.end_object();
            }
            w.end_object();
        }

        // An array of objects, each holding one list entry's members.
        void write_object_list(writer& w, std::string_view key, const std::vector<json_schema_object>& objects)
        {
            if (objects.empty())
            {
                return;
            }
            w.begin_array(key, objects.size(), size_compression{}, false, false);
            for (const json_schema_object& object : objects)
            {
                w.begin_element_object();
                object.write_members(w, false);
                w.end_element_object();
            }
            w.end_array();
        }
    } // namespace

    std::string_view json_schema_type_to_string(json_schema_type type)
    {
        switch (type)
        {
        case json_schema_type::string:
            return "string";
        case json_schema_type::number:
            return "number";
        case json_schema_type::integer:
            return "integer";
        case json_schema_type::object:
            return "object";
        case json_schema_type::array:
            return "array";
        case json_schema_type::boolean:
            return "boolean";
        case json_schema_type::null:
            return "null";
        }
        return "";
    }

    void json_schema_number_range::set_integer_minimum(i32 value, bool exclusive)
    {
        minimum = value;
        exclusive_minimum = exclusive;
    }

    void json_schema_number_range::set_minimum(f32 value, bool exclusive)
    {
        minimum = value;
        exclusive_minimum = exclusive;
    }

    void json_schema_number_range::set_integer_maximum(i32 value, bool exclusive)
    {
        maximum = value;
        exclusive_maximum = exclusive;
    }

    void json_schema_number_range::set_maximum(f32 value, bool exclusive)
    {
        maximum = value;
        exclusive_maximum = exclusive;
    }

    json_schema_const::json_schema_const(std::string text) : _text(std::move(text)) {}

    json_schema_const json_schema_const::from_bool(bool value)
    {
        json_schema_const result;
        result._is_bool = true;
        result._bool_value = value;
        return result;
    }

    struct json_schema_object::data
    {
        std::map<std::string, json_schema_property> properties;
        std::map<std::string, json_schema_object> pattern_properties;
        std::vector<json_schema_object> one_of;
        std::vector<json_schema_object> any_of;
        std::vector<json_schema_object> all_of;
        std::optional<std::pair<json_schema_object, json_schema_object>> if_then;
        bool unevaluated_properties = false;
    };

    json_schema_object::json_schema_object() : _data(std::make_unique<data>()) {}
    json_schema_object::~json_schema_object() = default;
    json_schema_object::json_schema_object(json_schema_object&&) noexcept = default;
    json_schema_object& json_schema_object::operator=(json_schema_object&&) noexcept = default;

    void json_schema_object::add_property(std::string name, json_schema_property property)
    {
        add_property_with_description_and_required(std::move(name), std::move(property), {}, false);
    }

    void json_schema_object::add_property_with_description(std::string name, json_schema_property property,
                                                           std::string description)
    {
        add_property_with_description_and_required(std::move(name), std::move(property), std::move(description), false);
    }

    void json_schema_object::add_property_with_description_and_required(std::string name, json_schema_property property,
                                                                        std::string description, bool required)
    {
        if (!VELK_CHECK(_data->properties.find(name) == _data->properties.end()))
        {
            return;
        }
        property._description = std::move(description);
        property._is_required = required;
        _data->properties.emplace(std::move(name), std::move(property));
    }

    void json_schema_object::add_pattern_property(std::string pattern, json_schema_object object)
    {
        _data->pattern_properties.insert_or_assign(std::move(pattern), std::move(object));
    }

    void json_schema_object::add_one_of(json_schema_object object)
    {
        _data->one_of.push_back(std::move(object));
    }

    void json_schema_object::add_any_of(json_schema_object object)
    {
        _data->any_of.push_back(std::move(object));
    }

    void json_schema_object::add_all_of(json_schema_object object)
    {
        _data->all_of.push_back(std::move(object));
    }

    void json_schema_object::make_if_then(json_schema_object if_object, json_schema_object then_object)
    {
        _data->if_then.emplace(std::move(if_object), std::move(then_object));
    }

    void json_schema_object::write_members(writer& w, bool with_unevaluated_properties) const
    {
        if (!_data->properties.empty())
        {
            write_named_objects(w, "properties", _data->properties,
                                [&](const json_schema_property& property) { property.write_members(w); });
            std::vector<const std::string*> required;
            for (const auto& [name, property] : _data->properties)
            {
                if (property.is_required())
                {
                    required.push_back(&name);
                }
            }
            if (!required.empty())
            {
                w.begin_array("required", required.size(), size_compression{}, false, false);
                for (const std::string* name : required)
                {
                    w.write_string_element(*name);
                }
                w.end_array();
            }
        }
        write_object_list(w, "oneOf", _data->one_of);
        write_object_list(w, "allOf", _data->all_of);
        write_object_list(w, "anyOf", _data->any_of);
        if (_data->if_then)
        {
            w.begin_object("if");
            _data->if_then->first.write_members(w, false);
            w.end_object();
            w.begin_object("then");
            _data->if_then->second.write_members(w, false);
            w.end_object();
        }
        if (!_data->pattern_properties.empty())
        {
            write_named_objects(w, "patternProperties", _data->pattern_properties,
                                [&](const json_schema_object& object) { object.write_members(w, false); });
        }
        if (with_unevaluated_properties)
        {
            w.write_bool("unevaluatedProperties", _data->unevaluated_properties);
        }
    }

    json_schema_items::json_schema_items() = default;
    json_schema_items::~json_schema_items() = default;
    json_schema_items::json_schema_items(json_schema_items&&) noexcept = default;
    json_schema_items& json_schema_items::operator=(json_schema_items&&) noexcept = default;

    json_schema_items json_schema_items::from_property(json_schema_property element)
    {
        json_schema_items items;
        items._element = std::make_unique<json_schema_property>(std::move(element));
        return items;
    }

    void json_schema_items::set_min_items(i32 count)
    {
        _min_items = count;
    }

    void json_schema_items::set_max_items(i32 count)
    {
        _max_items = count;
    }

    json_schema_items json_schema_items::make_exact_count(json_schema_type type, i32 count)
    {
        json_schema_items items = from_property(json_schema_property::from_type(type));
        items._min_items = count;
        items._max_items = count;
        return items;
    }

    json_schema_items json_schema_items::make_float3()
    {
        return make_exact_count(json_schema_type::number, 3);
    }

    json_schema_items json_schema_items::make_float3x3()
    {
        return make_exact_count(json_schema_type::number, 9);
    }

    json_schema_items json_schema_items::make_int2()
    {
        return make_exact_count(json_schema_type::integer, 2);
    }

    void json_schema_items::write_members(writer& w) const
    {
        w.begin_object("items");
        if (VELK_CHECK(_element != nullptr))
        {
            _element->write_members(w);
        }
        w.end_object();
        if (_min_items)
        {
            w.write_i32("minItems", *_min_items);
        }
        if (_max_items)
        {
            w.write_i32("maxItems", *_max_items);
        }
    }

    json_schema_property::json_schema_property() = default;
    json_schema_property::~json_schema_property() = default;
    json_schema_property::json_schema_property(json_schema_property&&) noexcept = default;
    json_schema_property& json_schema_property::operator=(json_schema_property&&) noexcept = default;

    json_schema_property json_schema_property::from_type(json_schema_type type)
    {
        VELK_ASSERT(type != json_schema_type::object);
        VELK_ASSERT(type != json_schema_type::array);
        json_schema_property property;
        property._type = type;
        return property;
    }

    json_schema_property json_schema_property::from_object(json_schema_object object)
    {
        json_schema_property property;
        property._type = json_schema_type::object;
        property._object = std::move(object);
        return property;
    }

    json_schema_property json_schema_property::from_items(json_schema_items items)
    {
        json_schema_property property;
        property._type = json_schema_type::array;
        property._items = std::move(items);
        return property;
    }

    json_schema_property json_schema_property::from_integer_range(const json_schema_number_range& range)
    {
        json_schema_property property;
        property._type = json_schema_type::integer;
        property._integer_range = range;
        return property;
    }

    json_schema_property json_schema_property::from_number_range(const json_schema_number_range& range)
    {
        json_schema_property property;
        property._type = json_schema_type::number;
        property._number_range = range;
        return property;
    }

    json_schema_property json_schema_property::from_enum_values(std::vector<std::string> values)
    {
        json_schema_property property;
        property._type = json_schema_type::string;
        property._enum_values = std::move(values);
        return property;
    }

    json_schema_property json_schema_property::from_ref(std::string reference)
    {
        json_schema_property property;
        property._ref = std::move(reference);
        return property;
    }

    json_schema_property json_schema_property::from_const(json_schema_const value)
    {
        json_schema_property property;
        property._const_value = std::move(value);
        return property;
    }

    void json_schema_property::set_description(std::string description)
    {
        _description = std::move(description);
    }

    void json_schema_property::write_members(writer& w) const
    {
        if (!_description.empty())
        {
            w.write_string("description", _description);
        }
        if (_ref)
        {
            w.write_string("$ref", *_ref);
            return;
        }
        if (_const_value)
        {
            if (_const_value->is_bool())
            {
                w.write_bool("const", _const_value->get_bool());
            }
            else
            {
                w.write_string("const", _const_value->get_text());
            }
            return;
        }
        w.write_string("type", json_schema_type_to_string(_type));
        switch (_type)
        {
        case json_schema_type::string:
            if (!_enum_values.empty())
            {
                w.begin_array("enum", _enum_values.size(), size_compression{}, false, false);
                for (const std::string& value : _enum_values)
                {
                    w.write_string_element(value);
                }
                w.end_array();
            }
            break;
        case json_schema_type::number:
            write_range(w, _number_range, false);
            break;
        case json_schema_type::integer:
            write_range(w, _integer_range, true);
            break;
        case json_schema_type::object:
            _object.write_members(w, true);
            break;
        case json_schema_type::array:
            _items.write_members(w);
            break;
        case json_schema_type::boolean:
        case json_schema_type::null:
            break;
        }
    }

    void json_schema::set_title(std::string title)
    {
        _title = std::move(title);
    }

    void json_schema::set_description(std::string description)
    {
        _description = std::move(description);
    }

    void json_schema::add_property(std::string name, json_schema_property property)
    {
        _root.add_property(std::move(name), std::move(property));
    }

    void json_schema::add_property_with_description(std::string name, json_schema_property property,
                                                    std::string description)
    {
        _root.add_property_with_description(std::move(name), std::move(property), std::move(description));
    }

    void json_schema::add_property_with_description_and_required(std::string name, json_schema_property property,
                                                                 std::string description, bool required)
    {
        _root.add_property_with_description_and_required(std::move(name), std::move(property), std::move(description),
                                                         required);
    }

    void json_schema::add_all_of(json_schema_object object)
    {
        _root.add_all_of(std::move(object));
    }

    void json_schema::add_def(std::string name, json_schema_property property)
    {
        _definitions.insert_or_assign(std::move(name), std::move(property));
    }

    void json_schema::write(writer& w) const
    {
        w.write_string("$schema", draft_07_meta_schema);
        w.write_string("title", _title);
        w.write_string("description", _description);
        w.write_string("type", "object");
        _root.write_members(w, true);
        if (!_definitions.empty())
        {
            write_named_objects(w, "$defs", _definitions,
                                [&](const json_schema_property& property) { property.write_members(w); });
        }
    }

    std::string make_json_schema_def_ref(std::string_view name)
    {
        return fmt::format("#/$defs/{}", name);
    }
} // namespace velk
