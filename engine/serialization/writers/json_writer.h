#pragma once

#include "engine/serialization/writer.h"

#include <optional>
#include <string>
#include <vector>

namespace velk
{
    class stream;

    // The writer that produces JSON text: saved definitions, settings, saved
    // games and request bodies. The text is fixed to the byte: objects and
    // multi-line arrays put one item per line indented by four spaces per
    // level, short fixed arrays can stay on one line, numbers have one
    // textual form, and strings are escaped as JSON requires. A string reads
    // back unchanged up to its first zero byte: the JSON reader cuts a string
    // at a zero byte, which is written as \u0000.
    class json_writer final : public writer
    {
      public:
        // Opens the root object; a version becomes its first member "version".
        json_writer(stream& output, std::string name, std::optional<u32> version);
        // Closes the root object and hands the rest of the text to the stream.
        ~json_writer() override;

        json_writer(const json_writer&) = delete;
        json_writer& operator=(const json_writer&) = delete;

        void begin_object(std::string_view key) override;
        void end_object() override;
        void write_presence(std::string_view, bool) override {}
        void write_float(std::string_view key, f32 value) override;
        void write_double(std::string_view key, f64 value) override;
        void write_i32(std::string_view key, i32 value) override;
        void write_u8(std::string_view key, u8 value) override;
        void write_u16(std::string_view key, u16 value) override;
        void write_u32(std::string_view key, u32 value, const value_compression& compression) override;
        void write_i64(std::string_view key, i64 value) override;
        void write_u64(std::string_view key, u64 value) override;
        void write_bool(std::string_view key, bool value) override;
        void write_string(std::string_view key, std::string_view value) override;
        void write_wstring(std::string_view key, std::u16string_view value) override;
        void write_size(std::string_view key, u64 value) override;
        void begin_array(std::string_view key, u64 size, const size_compression& compression, bool is_fixed_size,
                         bool single_line) override;
        void end_array() override;
        void begin_element_object() override;
        void end_element_object() override;
        void begin_array_element(u64 size, const size_compression& compression, bool is_fixed_size,
                                 bool single_line) override;
        void end_array_element() override;
        void write_i32_element(i32 value) override;
        void write_u8_element(u8 value) override;
        void write_u16_element(u16 value) override;
        void write_u32_element(u32 value) override;
        void write_i64_element(i64 value) override;
        void write_float_element(f32 value) override;
        void write_double_element(f64 value) override;
        void write_bool_element(bool value) override;
        void write_string_element(std::string_view value) override;
        void write_u64_element(u64 value) override;
        void write_bytes(const void* data, u64 size) override;

        const std::string& get_name() const { return _name; }

      private:
        struct scope
        {
            bool is_array = false;
            bool single_line = false;
            u64 expected_size = 0;
            u64 actual_size = 0;
        };

        void write_item_prefix();
        void write_indentation();
        void write_key(std::string_view key);
        void write_element_prefix();
        void open_object();
        void open_array(u64 size, bool single_line);
        void close_object();
        void close_array();
        void write_quoted(std::string_view text);
        void write_number(f64 value, bool is_single_precision, std::string_view key);
        template <typename T> void write_integer(std::string_view key, T value);
        template <typename T> void write_integer_element(T value);
        void flush_text();

        stream* _output;
        std::string _name;
        std::vector<scope> _scope_stack;
        // Text not yet handed to the stream.
        std::string _text;
    };
} // namespace velk
