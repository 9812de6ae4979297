#pragma once

#include "engine/serialization/reader.h"

#include <string>
#include <vector>

namespace velk
{
    // A reader that reads through another one and keeps the key path it is
    // at (objects and arrays by their keys, then the value's key), so that
    // the first error of a format that stores no keys (the bit buffer, the
    // binary stream) can be reported with the field it happened at. Errors
    // stay the inner reader's; only the path is added here.
    class path_tracking_reader final : public reader
    {
      public:
        explicit path_tracking_reader(reader& inner) : _inner(inner) {}
        ~path_tracking_reader() override;

        path_tracking_reader(const path_tracking_reader&) = delete;
        path_tracking_reader& operator=(const path_tracking_reader&) = delete;

        // The key path at the first error, as "units.registry.entities.health";
        // empty while there is none.
        const std::string& get_first_error_path() const { return _first_error_path; }
        // The first error's message when it was added through this reader
        // (by the code reading); empty for one the inner reader found
        // itself, which the inner reader keeps.
        const std::string& get_first_error_message() const { return _first_error_message; }

        void add_error(std::string_view message) override;
        u32 get_version() const override { return _inner.get_version(); }
        std::string get_current_path() const override;
        u64 get_error_count() const override { return _inner.get_error_count(); }
        void report_errors() override { _inner.report_errors(); }
        void begin_read_size_tracking() override { _inner.begin_read_size_tracking(); }
        std::optional<u64> end_read_size_tracking() override { return _inner.end_read_size_tracking(); }
        void begin_object(std::string_view key) override;
        void end_object() override;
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
        void end_array() override;
        void begin_element_object() override;
        void end_element_object() override;
        void begin_array_element(u64& size, const size_compression& compression, bool is_fixed_size) override;
        void end_array_element() override;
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
        bool can_resume_after_error() const override { return _inner.can_resume_after_error(); }

      private:
        // Runs a read of the inner reader under the key and notes the path
        // when it made the first error.
        template <typename Read> void read_keyed(std::string_view key, Read&& read);
        void note_first_error(std::string_view key);

        reader& _inner;
        std::vector<std::string> _path;
        std::string _first_error_path;
        std::string _first_error_message;
    };
} // namespace velk
