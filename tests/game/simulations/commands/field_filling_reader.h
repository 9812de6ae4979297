#pragma once

#include "engine/serialization/reader.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velk::testing
{
    // A reader that answers every read with a value off the usual defaults:
    // every optional value present, every list two elements long, true,
    // non-zero numbers and ids, non-empty texts. Reading a record through it
    // sets every field its serialize names, so a round trip of the record
    // checks every field. Signed 32-bit reads give 1 (a valid value of every
    // enumeration) unless the key has an override.
    class field_filling_reader final : public reader
    {
      public:
        std::map<std::string, i32, std::less<>> i32_overrides;
        std::vector<std::string> errors;

        void add_error(std::string_view message) override { errors.emplace_back(message); }
        u32 get_version() const override { return 0; }
        std::string get_current_path() const override { return {}; }
        u64 get_error_count() const override { return errors.size(); }
        void report_errors() override {}
        void begin_read_size_tracking() override {}
        std::optional<u64> end_read_size_tracking() override { return std::nullopt; }
        void begin_object(std::string_view) override {}
        void end_object() override {}
        void read_presence(std::string_view, bool& present) override { present = true; }
        void read_float(std::string_view, f32& value) override { value = 1.5f; }
        void read_double(std::string_view, f64& value) override { value = 2.5; }
        void read_i32(std::string_view key, i32& value) override
        {
            const auto found = i32_overrides.find(key);
            value = found != i32_overrides.end() ? found->second : 1;
        }
        void read_u8(std::string_view, u8& value) override { value = 3; }
        void read_u16(std::string_view, u16& value) override { value = 4; }
        void read_u32(std::string_view, u32& value, const value_compression&) override { value = next_id(); }
        void read_i64(std::string_view, i64& value) override { value = 6; }
        void read_u64(std::string_view, u64& value) override { value = 7; }
        void read_bool(std::string_view, bool& value) override { value = true; }
        void read_string(std::string_view, std::string& value) override { value = "unit_scout"; }
        void read_wstring(std::string_view, std::u16string& value) override { value = u"Vela"; }
        void read_size(std::string_view, u64& value) override { value = 2; }
        void begin_array(std::string_view, u64& size, const size_compression&, bool is_fixed_size) override
        {
            if (!is_fixed_size)
            {
                size = 2;
            }
        }
        void end_array() override {}
        void begin_element_object() override {}
        void end_element_object() override {}
        void begin_array_element(u64& size, const size_compression&, bool is_fixed_size) override
        {
            if (!is_fixed_size)
            {
                size = 2;
            }
        }
        void end_array_element() override {}
        void read_i32_element(i32& value) override { value = 1; }
        void read_u8_element(u8& value) override { value = 3; }
        void read_u16_element(u16& value) override { value = 4; }
        void read_u32_element(u32& value) override { value = next_id(); }
        void read_i64_element(i64& value) override { value = 6; }
        void read_float_element(f32& value) override { value = 1.5f; }
        void read_double_element(f64& value) override { value = 2.5; }
        void read_bool_element(bool& value) override { value = true; }
        void read_string_element(std::string& value) override { value = "unit_scout"; }
        void read_u64_element(u64& value) override { value = 7; }
        byte_buffer read_bytes() override { return {}; }
        bool can_resume_after_error() const override { return true; }

      private:
        // Ids differ from each other, so that their order shows.
        u32 next_id() { return _next_id++; }

        u32 _next_id = 5;
    };
} // namespace velk::testing
