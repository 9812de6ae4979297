#pragma once

#include "engine/serialization/reader.h"

#include <memory>
#include <string>
#include <vector>

namespace velk
{
    class stream;

    // The reader for JSON text: definition files, settings, GUI definitions,
    // saved games and web responses. The whole text is parsed at construction;
    // reads then walk the parsed document with a stack of scopes, one per
    // object or array entered. Bad data never stops it: every problem becomes
    // one error line prefixed with the path of its place ("weapons[1].") and
    // the whole list is reported once, with the source's name, by
    // report_errors or at destruction. Optionally every key of an object that
    // no read touched is reported when the object is closed.
    class json_reader final : public reader
    {
      public:
        // Reads the whole stream; name is usually the file's path.
        json_reader(stream& input, std::string name, const bool& report_unused_keys);
        json_reader(std::string text, std::string name, bool report_unused_keys);
        ~json_reader() override;

        json_reader(const json_reader&) = delete;
        json_reader& operator=(const json_reader&) = delete;

        void add_error(std::string_view message) override;
        u32 get_version() const override { return _version; }
        std::string get_current_path() const override;
        u64 get_error_count() const override { return _errors.size(); }
        void report_errors() override;
        void begin_read_size_tracking() override {}
        std::optional<u64> end_read_size_tracking() override { return std::nullopt; }
        void begin_object(std::string_view key) override;
        void end_object() override { end_scope(); }
        void read_presence(std::string_view key, bool& present) override;
        void read_float(std::string_view key, f32& value) override;
        void read_double(std::string_view key, f64& value) override;
        void read_i32(std::string_view key, i32& value) override;
        void read_u8(std::string_view key, u8& value) override;
        void read_u16(std::string_view key, u16& value) override;
        void read_u32(std::string_view key, u32& value, const value_compression& compression) override;
        void read_i64(std::string_view key, i64& value) override;
        void read_u64(std::string_view key, u64& value) override;
        void read_bool(std::string_view key, bool& value) override;
        void read_string(std::string_view key, std::string& value) override;
        void read_wstring(std::string_view key, std::u16string& value) override;
        void read_size(std::string_view key, u64& value) override;
        void begin_array(std::string_view key, u64& size, const size_compression& compression,
                         bool is_fixed_size) override;
        void end_array() override { end_scope(); }
        void begin_element_object() override;
        void end_element_object() override { end_scope(); }
        void begin_array_element(u64& size, const size_compression& compression, bool is_fixed_size) override;
        void end_array_element() override { end_scope(); }
        void read_i32_element(i32& value) override;
        void read_u8_element(u8& value) override;
        void read_u16_element(u16& value) override;
        void read_u32_element(u32& value) override;
        void read_i64_element(i64& value) override;
        void read_float_element(f32& value) override;
        void read_double_element(f64& value) override;
        void read_bool_element(bool& value) override;
        void read_string_element(std::string& value) override;
        void read_u64_element(u64& value) override;
        byte_buffer read_bytes() override;
        bool can_resume_after_error() const override { return true; }

        // Owners that want the report in the log instead of an alert.
        void set_log_errors_only(bool log_errors_only) { _log_errors_only = log_errors_only; }

        // The error lines in the order they were added.
        const std::vector<std::string>& get_errors() const { return _errors; }

        const std::string& get_name() const { return _name; }

        // Whether the text parsed as a JSON object; when it did not, every
        // read fails and the parse error is the first error line.
        bool is_parsed() const { return _is_parsed; }

        // One object or array entered; defined with the parser.
        struct scope;

      private:
        friend struct json_reader_access;
        struct document;

        void parse();
        void end_scope();
        void close_scope();
        std::string get_path() const;

        std::string _name;
        bool _report_unused_keys = false;
        u32 _version = 4294967295;
        std::string _input_text;
        std::unique_ptr<document> _document;
        std::vector<scope> _scope_stack;
        std::vector<std::string> _errors;
        bool _errors_reported = false;
        bool _log_errors_only = false;
        bool _is_parsed = false;
    };
} // namespace velk
