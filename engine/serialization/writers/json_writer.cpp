#include "engine/serialization/writers/json_writer.h"

#include "engine/io/stream.h"
#include "engine/serialization/writers/json_number_text.h"
#include "engine/strings/win32_marshal_string.h"
#include "engine/utility/assert.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        // Text is handed to the stream in pieces of about this size.
        constexpr std::size_t flush_size = 65536;

        constexpr std::string_view indentation = "    ";

        // A finite stand-in for a value JSON cannot hold: 0 for NaN, the
        // largest finite value of the field's precision for an infinity.
        f64 finite_replacement(f64 value, bool is_single_precision)
        {
            if (std::isnan(value))
            {
                return 0.0;
            }
            const f64 largest = is_single_precision ? std::numeric_limits<f32>::max() : std::numeric_limits<f64>::max();
            return value > 0 ? largest : -largest;
        }

        // "\u00XX" for a control character, with upper-case hex digits.
        void append_unicode_escape(std::string& text, unsigned char c)
        {
            constexpr std::string_view digits = "0123456789ABCDEF";
            text += "\\u00";
            text += digits[c >> 4];
            text += digits[c & 0xF];
        }
    } // namespace

    json_writer::json_writer(stream& output, std::string name, std::optional<u32> version)
        : _output(&output), _name(std::move(name))
    {
        _text.reserve(1024);
        open_object();
        if (version.has_value())
        {
            write_u32("version", *version, value_compression{});
        }
    }

    json_writer::~json_writer()
    {
        if (!_scope_stack.empty())
        {
            VELK_ASSERT(!_scope_stack.back().is_array);
            close_object();
        }
        VELK_ASSERT(_scope_stack.empty());
        flush_text();
    }

    void json_writer::flush_text()
    {
        if (!_text.empty())
        {
            _output->write_bytes(_text.data(), _text.size());
            _text.clear();
        }
    }

    void json_writer::write_indentation()
    {
        for (std::size_t i = 0; i < _scope_stack.size(); ++i)
        {
            _text += indentation;
        }
    }

    // Runs before every key, value and opened object or array.
    void json_writer::write_item_prefix()
    {
        if (_text.size() >= flush_size)
        {
            flush_text();
        }
        if (_scope_stack.empty())
        {
            return;
        }
        scope& current = _scope_stack.back();
        if (current.is_array)
        {
            if (current.actual_size > 0)
            {
                _text += ',';
            }
            ++current.actual_size;
            if (current.single_line)
            {
                if (current.actual_size > 1)
                {
                    _text += ' ';
                }
                return;
            }
            _text += '\n';
            write_indentation();
            return;
        }
        // In an object a key and its value are two items: an odd count means
        // that a value follows its key.
        if (current.actual_size == 0)
        {
            _text += '\n';
            write_indentation();
        }
        else if (current.actual_size % 2 == 1)
        {
            _text += ": ";
        }
        else
        {
            _text += ",\n";
            write_indentation();
        }
        ++current.actual_size;
    }

    void json_writer::write_key(std::string_view key)
    {
        write_item_prefix();
        write_quoted(key);
    }

    void json_writer::write_element_prefix()
    {
        VELK_ASSERT(_scope_stack.back().is_array);
        write_item_prefix();
    }

    void json_writer::open_object()
    {
        write_item_prefix();
        _scope_stack.push_back({false, false, 0, 0});
        _text += '{';
    }

    void json_writer::open_array(u64 size, bool single_line)
    {
        write_item_prefix();
        _scope_stack.push_back({true, single_line, size, 0});
        _text += '[';
    }

    void json_writer::close_object()
    {
        const scope closed = _scope_stack.back();
        _scope_stack.pop_back();
        if (closed.actual_size > 0)
        {
            _text += '\n';
            write_indentation();
        }
        _text += '}';
    }

    void json_writer::close_array()
    {
        const scope closed = _scope_stack.back();
        _scope_stack.pop_back();
        if (closed.actual_size > 0 && !closed.single_line)
        {
            _text += '\n';
            write_indentation();
        }
        _text += ']';
    }

    void json_writer::write_quoted(std::string_view text)
    {
        _text += '"';
        std::size_t plain_begin = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
        {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c >= 0x20 && c != '"' && c != '\\')
            {
                continue;
            }
            _text.append(text.data() + plain_begin, i - plain_begin);
            plain_begin = i + 1;
            switch (c)
            {
            case '"':
                _text += "\\\"";
                break;
            case '\\':
                _text += "\\\\";
                break;
            case '\b':
                _text += "\\b";
                break;
            case '\f':
                _text += "\\f";
                break;
            case '\n':
                _text += "\\n";
                break;
            case '\r':
                _text += "\\r";
                break;
            case '\t':
                _text += "\\t";
                break;
            default:
                append_unicode_escape(_text, static_cast<unsigned char>(c));
                break;
            }
        }
        _text.append(text.data() + plain_begin, text.size() - plain_begin);
        _text += '"';
    }

    void json_writer::write_number(f64 value, bool is_single_precision, std::string_view key)
    {
        if (!std::isfinite(value))
        {
            const f64 replacement = finite_replacement(value, is_single_precision);
            std::string replacement_text;
            append_json_number(replacement_text, replacement, is_single_precision);
            VELK_ALERT("Invalid JSON. Found non-finite number '{}', written as {}.\n\nkey = '{}'", value,
                       replacement_text, key);
            _text += replacement_text;
            return;
        }
        append_json_number(_text, value, is_single_precision);
    }

    template <typename T> void json_writer::write_integer(std::string_view key, T value)
    {
        write_key(key);
        write_item_prefix();
        const fmt::format_int digits(value);
        _text.append(digits.data(), digits.size());
    }

    template <typename T> void json_writer::write_integer_element(T value)
    {
        write_element_prefix();
        const fmt::format_int digits(value);
        _text.append(digits.data(), digits.size());
    }

    void json_writer::begin_object(std::string_view key)
    {
        write_key(key);
        open_object();
    }

    void json_writer::end_object()
    {
        VELK_ASSERT(!_scope_stack.back().is_array);
        // The root is closed only by the destructor.
        if (!VELK_CHECK(_scope_stack.size() > 1))
        {
            return;
        }
        close_object();
    }

    void json_writer::write_float(std::string_view key, f32 value)
    {
        write_key(key);
        write_item_prefix();
        write_number(value, true, key);
    }

    void json_writer::write_double(std::string_view key, f64 value)
    {
        write_key(key);
        write_item_prefix();
        write_number(value, false, key);
    }

    void json_writer::write_i32(std::string_view key, i32 value)
    {
        write_integer(key, value);
    }

    void json_writer::write_u8(std::string_view key, u8 value)
    {
        write_integer(key, value);
    }

    void json_writer::write_u16(std::string_view key, u16 value)
    {
        write_integer(key, value);
    }

    void json_writer::write_u32(std::string_view key, u32 value, const value_compression&)
    {
        write_integer(key, value);
    }

    void json_writer::write_i64(std::string_view key, i64 value)
    {
        write_integer(key, value);
    }

    void json_writer::write_u64(std::string_view key, u64 value)
    {
        write_integer(key, value);
    }

    void json_writer::write_bool(std::string_view key, bool value)
    {
        write_key(key);
        write_item_prefix();
        _text += value ? "true" : "false";
    }

    void json_writer::write_string(std::string_view key, std::string_view value)
    {
        write_key(key);
        write_item_prefix();
        write_quoted(value);
    }

    void json_writer::write_wstring(std::string_view key, std::u16string_view value)
    {
        write_string(key, wide_to_utf8_string(value));
    }

    void json_writer::write_size(std::string_view key, u64 value)
    {
        write_u64(key, value);
    }

    void json_writer::begin_array(std::string_view key, u64 size, const size_compression&, bool, bool single_line)
    {
        write_key(key);
        open_array(size, single_line);
    }

    void json_writer::end_array()
    {
        VELK_ASSERT(_scope_stack.back().is_array);
        VELK_ASSERT(_scope_stack.back().actual_size == _scope_stack.back().expected_size);
        if (!VELK_CHECK(_scope_stack.size() > 1))
        {
            return;
        }
        close_array();
    }

    void json_writer::begin_element_object()
    {
        VELK_ASSERT(_scope_stack.back().is_array);
        open_object();
    }

    void json_writer::end_element_object()
    {
        end_object();
        VELK_ASSERT(_scope_stack.back().is_array);
    }

    void json_writer::begin_array_element(u64 size, const size_compression&, bool, bool single_line)
    {
        VELK_ASSERT(_scope_stack.back().is_array);
        open_array(size, single_line);
    }

    void json_writer::end_array_element()
    {
        end_array();
        VELK_ASSERT(_scope_stack.back().is_array);
    }

    void json_writer::write_i32_element(i32 value)
    {
        write_integer_element(value);
    }

    void json_writer::write_u8_element(u8 value)
    {
        write_integer_element(value);
    }

    void json_writer::write_u16_element(u16 value)
    {
        write_integer_element(value);
    }

    void json_writer::write_u32_element(u32 value)
    {
        write_integer_element(value);
    }

    void json_writer::write_i64_element(i64 value)
    {
        // As the unsigned number with the same 64 bits; the reader takes it
        // back the same way.
        write_integer_element(static_cast<u64>(value));
    }

    void json_writer::write_float_element(f32 value)
    {
        write_element_prefix();
        write_number(value, true, {});
    }

    void json_writer::write_double_element(f64 value)
    {
        write_element_prefix();
        write_number(value, false, {});
    }

    void json_writer::write_bool_element(bool value)
    {
        write_element_prefix();
        _text += value ? "true" : "false";
    }

    void json_writer::write_string_element(std::string_view value)
    {
        write_element_prefix();
        write_quoted(value);
    }

    void json_writer::write_u64_element(u64 value)
    {
        write_integer_element(value);
    }

    void json_writer::write_bytes(const void*, u64)
    {
        VELK_ASSERT(false);
    }
} // namespace velk
