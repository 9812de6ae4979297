#include "engine/serialization/readers/json_reader.h"

#include "engine/io/stream.h"
#include "engine/serialization/readers/json_number_text_reading.h"
#include "engine/strings/join_strings.h"
#include "engine/strings/win32_marshal_string.h"
#include "engine/utility/assert.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace velk
{
    namespace
    {
        // Standard JSON only (no comments, no trailing commas), parsed in
        // place, with a constant call depth so that deeply nested data cannot
        // exhaust the stack. The parser hands numbers over as their text:
        // its own conversion misreads or crashes on some valid texts, so
        // json_document_builder converts them with std::from_chars, which
        // rounds correctly and so reads a written float back with its bits.
        constexpr unsigned parse_flags =
            rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;

        // Objects with more members than this get a sorted index of their names.
        constexpr std::size_t max_linear_member_count = 24;

        enum class expected_type : u32
        {
            object_type,
            array_type,
            number_type,
            int_type,
            uint_type,
            int64_type,
            uint64_type,
            bool_type,
            string_type,
        };

        std::string_view expected_type_name(expected_type type)
        {
            constexpr std::string_view names[] = {"object_type", "array_type", "number_type",
                                                  "int_type",    "uint_type",  "int64_type",
                                                  "uint64_type", "bool_type",  "string_type"};
            return names[static_cast<u32>(type)];
        }

        bool matches(const rapidjson::Value& value, expected_type type)
        {
            switch (type)
            {
            case expected_type::object_type:
                return value.IsObject();
            case expected_type::array_type:
                return value.IsArray();
            case expected_type::number_type:
                return value.IsNumber();
            case expected_type::int_type:
                return value.IsInt();
            case expected_type::uint_type:
                return value.IsUint();
            case expected_type::int64_type:
                return value.IsInt64();
            case expected_type::uint64_type:
                return value.IsUint64();
            case expected_type::bool_type:
                return value.IsBool();
            case expected_type::string_type:
                return value.IsString();
            }
            return false;
        }

        std::string_view name_of(const rapidjson::Value& name)
        {
            return std::string_view(name.GetString(), name.GetStringLength());
        }

        // The string up to its first zero byte.
        std::string_view text_of(const rapidjson::Value& value)
        {
            const std::string_view text(value.GetString(), value.GetStringLength());
            return text.substr(0, text.find('\0'));
        }

        // The number of newlines before the byte at the offset, counting from
        // 0. An offset at or past the end (a text cut short) counts the whole text.
        u64 line_of_offset(const std::string& text, u64 offset)
        {
            if (offset == 0)
            {
                return 0;
            }
            const u64 end = std::min<u64>(offset - 1, text.size());
            return static_cast<u64>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        }

        // The largest finite magnitude below which a double rounds to a finite float.
        constexpr f64 float_rounding_limit = 340282356779733661637539395458142568448.0; // 2^128 - 2^103
    }                                                                                   // namespace

    struct json_reader::document
    {
        rapidjson::Document json;
    };

    // Builds the document from the parser's events, converting each number
    // text (or the text set aside for it) itself.
    struct json_document_builder
    {
        rapidjson::Document& json;
        const char* text_begin = nullptr;
        const std::vector<set_aside_json_number>& set_aside;
        std::size_t next_set_aside = 0;

        bool Null() { return json.Null(); }
        bool Bool(bool value) { return json.Bool(value); }
        bool Int(int value) { return json.Int(value); }
        bool Uint(unsigned value) { return json.Uint(value); }
        bool Int64(int64_t value) { return json.Int64(value); }
        bool Uint64(uint64_t value) { return json.Uint64(value); }
        bool Double(double value) { return json.Double(value); }
        bool String(const char* text, rapidjson::SizeType length, bool copy) { return json.String(text, length, copy); }
        bool StartObject() { return json.StartObject(); }
        bool Key(const char* text, rapidjson::SizeType length, bool copy) { return json.Key(text, length, copy); }
        bool EndObject(rapidjson::SizeType count) { return json.EndObject(count); }
        bool StartArray() { return json.StartArray(); }
        bool EndArray(rapidjson::SizeType count) { return json.EndArray(count); }

        bool RawNumber(const char* text, rapidjson::SizeType length, bool)
        {
            std::string_view number_text(text, length);
            // Parsed in place: the text points into the parsed buffer.
            const auto offset = static_cast<u64>(text - text_begin);
            if (next_set_aside < set_aside.size() && set_aside[next_set_aside].offset == offset)
            {
                number_text = set_aside[next_set_aside].text;
                ++next_set_aside;
            }
            const json_number number = parse_json_number(number_text);
            switch (number.type)
            {
            case json_number::kind::non_negative_integer:
                return number.magnitude <= std::numeric_limits<u32>::max()
                           ? json.Uint(static_cast<u32>(number.magnitude))
                           : json.Uint64(number.magnitude);
            case json_number::kind::negative_integer:
                // Two's complement negation: 2^63 becomes the smallest i64.
                return number.magnitude <= u64{1} << 31 ? json.Int(static_cast<i32>(0 - number.magnitude))
                                                        : json.Int64(static_cast<i64>(0 - number.magnitude));
            case json_number::kind::floating_point:
                break;
            }
            return json.Double(number.value);
        }
    };

    struct json_member_key
    {
        std::string_view name;
        rapidjson::Value* value = nullptr;
        bool used = false;
        // A later member with the name of an earlier one: never read.
        bool is_duplicate = false;
    };

    struct json_reader::scope
    {
        std::string name;
        u32 index = 0;
        rapidjson::Value value;
        std::vector<json_member_key> _member_keys;
        // Where the next lookup starts: serialize functions usually read the
        // keys in the order they were written.
        std::size_t _next_member = 0;
        // Member positions sorted by name, for large objects only.
        std::vector<u32> _sorted_members;

        // Fills the member list and returns the names that occur more than
        // once, each once (in text order for small objects, in name order for
        // large ones). Only the first member of a name is ever found, whatever
        // was read before.
        std::vector<std::string_view> fill_member_keys()
        {
            VELK_ASSERT(_member_keys.empty());
            std::vector<std::string_view> duplicates;
            if (!value.IsObject())
            {
                return duplicates;
            }
            _member_keys.reserve(value.MemberCount());
            for (auto member_iter = value.MemberBegin(); member_iter != value.MemberEnd(); ++member_iter)
            {
                VELK_ASSERT(member_iter->name.IsString());
                _member_keys.push_back({name_of(member_iter->name), &member_iter->value, false, false});
            }
            if (_member_keys.size() > max_linear_member_count)
            {
                _sorted_members.resize(_member_keys.size());
                for (u32 i = 0; i < _sorted_members.size(); ++i)
                {
                    _sorted_members[i] = i;
                }
                // Stable, so that the first of two equal names is found.
                std::stable_sort(_sorted_members.begin(), _sorted_members.end(),
                                 [this](u32 a, u32 b) { return _member_keys[a].name < _member_keys[b].name; });
                for (std::size_t i = 1; i < _sorted_members.size(); ++i)
                {
                    const json_member_key& earlier = _member_keys[_sorted_members[i - 1]];
                    json_member_key& later = _member_keys[_sorted_members[i]];
                    later.is_duplicate = later.name == earlier.name;
                    if (later.is_duplicate && !earlier.is_duplicate)
                    {
                        duplicates.push_back(later.name);
                    }
                }
                return duplicates;
            }
            for (std::size_t i = 1; i < _member_keys.size(); ++i)
            {
                json_member_key& later = _member_keys[i];
                for (std::size_t j = 0; j < i && !later.is_duplicate; ++j)
                {
                    later.is_duplicate = _member_keys[j].name == later.name;
                }
                if (later.is_duplicate &&
                    std::find(duplicates.begin(), duplicates.end(), later.name) == duplicates.end())
                {
                    duplicates.push_back(later.name);
                }
            }
            return duplicates;
        }

        json_member_key* find_member(std::string_view key)
        {
            const std::size_t count = _member_keys.size();
            if (_sorted_members.empty())
            {
                for (std::size_t step = 0; step < count; ++step)
                {
                    const std::size_t i = (_next_member + step) % count;
                    if (_member_keys[i].name == key && !_member_keys[i].is_duplicate)
                    {
                        _next_member = i + 1 == count ? 0 : i + 1;
                        return &_member_keys[i];
                    }
                }
                return nullptr;
            }
            const auto found = std::lower_bound(_sorted_members.begin(), _sorted_members.end(), key,
                                                [this](u32 i, std::string_view k) { return _member_keys[i].name < k; });
            if (found == _sorted_members.end() || _member_keys[*found].name != key)
            {
                return nullptr;
            }
            return &_member_keys[*found];
        }
    };

    // The lookups, kept here so that the parser's types stay out of the header.
    struct json_reader_access
    {
        using scope = json_reader::scope;

        static void push_scope(json_reader& r, std::string_view name, rapidjson::Value* value)
        {
            scope& entered = r._scope_stack.emplace_back();
            entered.name = name;
            if (value != nullptr)
            {
                entered.value = std::move(*value);
                const std::vector<std::string_view> duplicates = entered.fill_member_keys();
                if (!duplicates.empty())
                {
                    // Not an error: such files have always loaded.
                    VELK_LOG("WARNING: duplicate keys in '{}' : {}; the first of each is read", r.get_current_path(),
                             fmt::join(duplicates, ", "));
                }
            }
        }

        // The member of the innermost object, moved out of the document, or
        // null with the reason added as an error.
        static bool take_member(json_reader& r, std::string_view key, expected_type type, rapidjson::Value& result)
        {
            if (r._scope_stack.empty())
            {
                return false;
            }
            scope& current = r._scope_stack.back();
            if (!current.value.IsObject())
            {
                r.add_error(fmt::format("expected '{}' to be an object to read key: '{}'", current.name, key));
                return false;
            }
            json_member_key* member = current.find_member(key);
            if (member == nullptr)
            {
                r.add_error(fmt::format("key not found : '{}'", key));
                return false;
            }
            if (member->used)
            {
                VELK_ALERT("duplicate key begin serialized : {}", key);
            }
            member->used = true;
            result = std::move(*member->value);
            if (!matches(result, type))
            {
                r.add_error(fmt::format("value is not of expected type. key={} expected_type={}", key,
                                        expected_type_name(type)));
                return false;
            }
            return true;
        }

        // The position of the element taken last from the innermost array.
        static u32 taken_index(const json_reader& r) { return r._scope_stack.back().index - 1; }

        // The next element of the innermost array, moved out of the document.
        static bool take_element(json_reader& r, expected_type type, rapidjson::Value& result)
        {
            if (r._scope_stack.empty() || !r._scope_stack.back().value.IsArray())
            {
                return false;
            }
            scope& current = r._scope_stack.back();
            const u32 position = current.index;
            ++current.index;
            if (position >= current.value.Size())
            {
                r.add_error(fmt::format("array value out of bounds. index={}", position));
                return false;
            }
            result = std::move(current.value[position]);
            if (!matches(result, type))
            {
                r.add_error(fmt::format("value is not of expected type. index={} expected_type={}", position,
                                        expected_type_name(type)));
                return false;
            }
            return true;
        }
    };

    namespace
    {
        using access = json_reader_access;

        // How each field type is taken from a JSON value: the type it must
        // match, whether the number fits the field, and the conversion.
        template <typename T> struct json_field;

        template <typename T, expected_type Type> struct plain_field
        {
            static constexpr expected_type type = Type;
            static constexpr bool is_ranged = false;
        };

        // An unsigned number narrowed to a smaller field; one that does not
        // fit is an error and the field keeps its value.
        template <typename T> struct narrowed_field
        {
            static constexpr expected_type type = expected_type::uint_type;
            static constexpr bool is_ranged = true;
            static bool fits(const rapidjson::Value& v) { return v.GetUint() <= std::numeric_limits<T>::max(); }
            static u32 number(const rapidjson::Value& v) { return v.GetUint(); }
            static T get(const rapidjson::Value& v) { return static_cast<T>(v.GetUint()); }
        };

        template <> struct json_field<u8> : narrowed_field<u8>
        {
        };

        template <> struct json_field<u16> : narrowed_field<u16>
        {
        };

        template <> struct json_field<f32>
        {
            static constexpr expected_type type = expected_type::number_type;
            static constexpr bool is_ranged = true;
            // A number that would round to an infinite float does not fit.
            static bool fits(const rapidjson::Value& v)
            {
                return v.GetDouble() > -float_rounding_limit && v.GetDouble() < float_rounding_limit;
            }
            static f64 number(const rapidjson::Value& v) { return v.GetDouble(); }
            static f32 get(const rapidjson::Value& v) { return static_cast<f32>(v.GetDouble()); }
        };

        // A number beyond the double range reads as an infinity, which does not fit.
        template <> struct json_field<f64>
        {
            static constexpr expected_type type = expected_type::number_type;
            static constexpr bool is_ranged = true;
            static bool fits(const rapidjson::Value& v) { return std::isfinite(v.GetDouble()); }
            static f64 number(const rapidjson::Value& v) { return v.GetDouble(); }
            static f64 get(const rapidjson::Value& v) { return v.GetDouble(); }
        };

        template <> struct json_field<i32> : plain_field<i32, expected_type::int_type>
        {
            static i32 get(const rapidjson::Value& v) { return v.GetInt(); }
        };

        template <> struct json_field<u32> : plain_field<u32, expected_type::uint_type>
        {
            static u32 get(const rapidjson::Value& v) { return v.GetUint(); }
        };

        template <> struct json_field<i64> : plain_field<i64, expected_type::int64_type>
        {
            static i64 get(const rapidjson::Value& v) { return v.GetInt64(); }
        };

        template <> struct json_field<u64> : plain_field<u64, expected_type::uint64_type>
        {
            static u64 get(const rapidjson::Value& v) { return v.GetUint64(); }
        };

        template <> struct json_field<bool> : plain_field<bool, expected_type::bool_type>
        {
            static bool get(const rapidjson::Value& v) { return v.GetBool(); }
        };

        template <> struct json_field<std::string> : plain_field<std::string, expected_type::string_type>
        {
            static std::string get(const rapidjson::Value& v) { return std::string(text_of(v)); }
        };

        template <> struct json_field<std::u16string> : plain_field<std::u16string, expected_type::string_type>
        {
            static std::u16string get(const rapidjson::Value& v) { return utf8_to_wide_string(text_of(v)); }
        };

        // A signed 64-bit element is stored as the unsigned number with the
        // same bits, which is how the writer writes it.
        struct i64_element_field : plain_field<i64, expected_type::uint64_type>
        {
            static i64 get(const rapidjson::Value& v) { return static_cast<i64>(v.GetUint64()); }
        };

        template <typename Field> auto max_of()
        {
            return std::numeric_limits<decltype(Field::get(std::declval<const rapidjson::Value&>()))>::max();
        }

        template <typename Field, typename T> void read_member(json_reader& r, std::string_view key, T& value)
        {
            rapidjson::Value v;
            if (!access::take_member(r, key, Field::type, v))
            {
                return;
            }
            if constexpr (Field::is_ranged)
            {
                if (!Field::fits(v))
                {
                    r.add_error(fmt::format("value out of range. key={} value={} max_value={}", key, Field::number(v),
                                            max_of<Field>()));
                    return;
                }
            }
            value = Field::get(v);
        }

        template <typename Field, typename T> void read_element(json_reader& r, T& value)
        {
            rapidjson::Value v;
            if (!access::take_element(r, Field::type, v))
            {
                return;
            }
            if constexpr (Field::is_ranged)
            {
                if (!Field::fits(v))
                {
                    r.add_error(fmt::format("value out of range. index={} value={} max_value={}",
                                            access::taken_index(r), Field::number(v), max_of<Field>()));
                    return;
                }
            }
            value = Field::get(v);
        }
    } // namespace

    json_reader::json_reader(stream& input, std::string name, const bool& report_unused_keys)
        : json_reader(stream::read_all(input), std::move(name), report_unused_keys)
    {
    }

    json_reader::json_reader(std::string text, std::string name, bool report_unused_keys)
        : _name(std::move(name)), _report_unused_keys(report_unused_keys), _input_text(std::move(text)),
          _document(std::make_unique<document>())
    {
        parse();
    }

    json_reader::~json_reader()
    {
        report_errors();
        _scope_stack.clear();
    }

    void json_reader::parse()
    {
        rapidjson::Document& json = _document->json;
        std::vector<set_aside_json_number> set_aside;
        set_aside_json_number_texts(_input_text, set_aside);
        rapidjson::ParseResult result;
        const auto generate = [&](rapidjson::Document& target) {
            json_document_builder builder{target, _input_text.data(), set_aside};
            rapidjson::InsituStringStream input(_input_text.data());
            rapidjson::Reader parser;
            result = parser.Parse<parse_flags>(input, builder);
            return !result.IsError();
        };
        json.Populate(generate);
        if (result.IsError())
        {
            const u64 offset = result.Offset();
            _errors.push_back(fmt::format("json parsing failed!\n{}\nline={}\noffset={}",
                                          rapidjson::GetParseError_En(result.Code()),
                                          line_of_offset(_input_text, offset), offset));
            _version = 0;
            return;
        }
        if (!json.IsObject())
        {
            _errors.push_back("json root must be an object.");
            _version = 0;
            return;
        }
        _is_parsed = true;
        access::push_scope(*this, "root", &json);
        if (_scope_stack.back().find_member("version") == nullptr)
        {
            _version = 0;
            return;
        }
        i32 version = 0;
        const u64 error_count = get_error_count();
        read_i32("version", version);
        if (get_error_count() == error_count)
        {
            _version = static_cast<u32>(version);
        }
    }

    void json_reader::add_error(std::string_view message)
    {
        std::string path = get_path();
        if (path.empty())
        {
            _errors.emplace_back(message);
        }
        else
        {
            _errors.push_back(fmt::format("[{}] {}", path, message));
        }
    }

    std::string json_reader::get_path() const
    {
        std::string path;
        bool is_first = true;
        for (std::size_t i = 1; i < _scope_stack.size(); ++i)
        {
            const scope& s = _scope_stack[i];
            if (!is_first)
            {
                path += '.';
            }
            is_first = false;
            path += s.name;
            if (s.value.IsArray())
            {
                const fmt::format_int digits(s.index);
                path += '[';
                path.append(digits.data(), digits.size());
                path += ']';
            }
        }
        return path;
    }

    std::string json_reader::get_current_path() const
    {
        return fmt::format("{} : {}", _name, get_path());
    }

    void json_reader::end_scope()
    {
        if (_scope_stack.empty())
        {
            // Nothing was parsed: every operation is silently ignored.
            return;
        }
        // The root is closed only by report_errors.
        if (!VELK_CHECK(_scope_stack.size() > 1))
        {
            return;
        }
        close_scope();
    }

    void json_reader::close_scope()
    {
        scope& closing = _scope_stack.back();
        if (_report_unused_keys)
        {
            std::vector<std::string_view> unused;
            for (const json_member_key& member : closing._member_keys)
            {
                if (!member.used && !member.is_duplicate)
                {
                    unused.push_back(member.name);
                }
            }
            if (!unused.empty())
            {
                add_error(fmt::format("unused keys : [ {} ]", fmt::join(unused, ", ")));
            }
        }
        _scope_stack.pop_back();
    }

    void json_reader::report_errors()
    {
        if (!_scope_stack.empty())
        {
            VELK_ASSERT(_scope_stack.size() == 1);
            while (!_scope_stack.empty())
            {
                close_scope();
            }
        }
        if (_errors_reported)
        {
            return;
        }
        _errors_reported = true;
        if (_errors.empty())
        {
            return;
        }
        const std::string message = fmt::format("json read errors in '{}'.\n\n{}", _name, fmt::join(_errors, "\n"));
        if (_log_errors_only)
        {
            call_log_handler(VELK_SOURCE_PATH, static_cast<u32>(__LINE__), message.c_str());
        }
        else if (call_alert_handler(VELK_SOURCE_PATH, static_cast<u32>(__LINE__), message.c_str()))
        {
            break_into_debugger();
        }
    }

    void json_reader::begin_object(std::string_view key)
    {
        if (_scope_stack.empty())
        {
            return;
        }
        rapidjson::Value value;
        const bool found = access::take_member(*this, key, expected_type::object_type, value);
        access::push_scope(*this, key, found ? &value : nullptr);
    }

    void json_reader::read_presence(std::string_view key, bool& present)
    {
        if (!_scope_stack.empty() && _scope_stack.back().find_member(key) != nullptr)
        {
            present = true;
        }
    }

    void json_reader::read_float(std::string_view key, f32& value)
    {
        read_member<json_field<f32>>(*this, key, value);
    }

    void json_reader::read_double(std::string_view key, f64& value)
    {
        read_member<json_field<f64>>(*this, key, value);
    }

    void json_reader::read_i32(std::string_view key, i32& value)
    {
        read_member<json_field<i32>>(*this, key, value);
    }

    void json_reader::read_u8(std::string_view key, u8& value)
    {
        read_member<json_field<u8>>(*this, key, value);
    }

    void json_reader::read_u16(std::string_view key, u16& value)
    {
        read_member<json_field<u16>>(*this, key, value);
    }

    void json_reader::read_u32(std::string_view key, u32& value, const value_compression&)
    {
        read_member<json_field<u32>>(*this, key, value);
    }

    void json_reader::read_i64(std::string_view key, i64& value)
    {
        read_member<json_field<i64>>(*this, key, value);
    }

    void json_reader::read_u64(std::string_view key, u64& value)
    {
        read_member<json_field<u64>>(*this, key, value);
    }

    void json_reader::read_bool(std::string_view key, bool& value)
    {
        read_member<json_field<bool>>(*this, key, value);
    }

    void json_reader::read_string(std::string_view key, std::string& value)
    {
        read_member<json_field<std::string>>(*this, key, value);
    }

    void json_reader::read_wstring(std::string_view key, std::u16string& value)
    {
        read_member<json_field<std::u16string>>(*this, key, value);
    }

    void json_reader::read_size(std::string_view key, u64& value)
    {
        read_member<json_field<u64>>(*this, key, value);
    }

    void json_reader::begin_array(std::string_view key, u64& size, const size_compression&, bool is_fixed_size)
    {
        if (_scope_stack.empty())
        {
            return;
        }
        rapidjson::Value value;
        const bool found = access::take_member(*this, key, expected_type::array_type, value);
        if (found)
        {
            const u64 length = value.Size();
            if (!is_fixed_size)
            {
                size = length;
            }
            else if (length != size)
            {
                add_error(fmt::format("static array size mismatch. key={} expected_size={} actual_size={}", key, size,
                                      length));
            }
        }
        access::push_scope(*this, key, found ? &value : nullptr);
    }

    void json_reader::begin_element_object()
    {
        if (_scope_stack.empty())
        {
            return;
        }
        rapidjson::Value value;
        const bool found = access::take_element(*this, expected_type::object_type, value);
        access::push_scope(*this, {}, found ? &value : nullptr);
    }

    void json_reader::begin_array_element(u64& size, const size_compression&, bool is_fixed_size)
    {
        if (_scope_stack.empty())
        {
            return;
        }
        rapidjson::Value value;
        const bool found = access::take_element(*this, expected_type::array_type, value);
        if (found)
        {
            const u64 length = value.Size();
            if (!is_fixed_size)
            {
                size = length;
            }
            else if (length != size)
            {
                add_error(fmt::format("static array size mismatch. expected_size={} actual_size={}", size, length));
            }
        }
        access::push_scope(*this, {}, found ? &value : nullptr);
    }

    void json_reader::read_i32_element(i32& value)
    {
        read_element<json_field<i32>>(*this, value);
    }

    void json_reader::read_u8_element(u8& value)
    {
        read_element<json_field<u8>>(*this, value);
    }

    void json_reader::read_u16_element(u16& value)
    {
        read_element<json_field<u16>>(*this, value);
    }

    void json_reader::read_u32_element(u32& value)
    {
        read_element<json_field<u32>>(*this, value);
    }

    void json_reader::read_i64_element(i64& value)
    {
        read_element<i64_element_field>(*this, value);
    }

    void json_reader::read_float_element(f32& value)
    {
        read_element<json_field<f32>>(*this, value);
    }

    void json_reader::read_double_element(f64& value)
    {
        read_element<json_field<f64>>(*this, value);
    }

    void json_reader::read_bool_element(bool& value)
    {
        read_element<json_field<bool>>(*this, value);
    }

    void json_reader::read_string_element(std::string& value)
    {
        read_element<json_field<std::string>>(*this, value);
    }

    void json_reader::read_u64_element(u64& value)
    {
        read_element<json_field<u64>>(*this, value);
    }

    byte_buffer json_reader::read_bytes()
    {
        VELK_ASSERT(false);
        return {};
    }
} // namespace velk
