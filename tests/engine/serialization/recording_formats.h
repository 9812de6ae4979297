#pragma once

#include "engine/serialization/reader.h"
#include "engine/serialization/writer.h"

#include <fmt/format.h>

#include <concepts>
#include <deque>
#include <string>
#include <vector>

namespace velk::testing
{
    // A writer that records every call as one line of text.
    class recording_writer final : public writer
    {
      public:
        std::vector<std::string> calls;

        void begin_object(std::string_view key) override { record("begin_object {}", key); }
        void end_object() override { record("end_object"); }
        void write_presence(std::string_view key, bool present) override { record("presence {} {}", key, present); }
        void write_float(std::string_view key, f32 value) override { record("float {} {}", key, value); }
        void write_double(std::string_view key, f64 value) override { record("double {} {}", key, value); }
        void write_i32(std::string_view key, i32 value) override { record("i32 {} {}", key, value); }
        void write_u8(std::string_view key, u8 value) override { record("u8 {} {}", key, value); }
        void write_u16(std::string_view key, u16 value) override { record("u16 {} {}", key, value); }
        void write_u32(std::string_view key, u32 value, const value_compression& compression) override
        {
            record("u32 {} {} compression={}", key, value, static_cast<u32>(compression.type));
        }
        void write_i64(std::string_view key, i64 value) override { record("i64 {} {}", key, value); }
        void write_u64(std::string_view key, u64 value) override { record("u64 {} {}", key, value); }
        void write_bool(std::string_view key, bool value) override { record("bool {} {}", key, value); }
        void write_string(std::string_view key, std::string_view value) override { record("string {} {}", key, value); }
        void write_wstring(std::string_view key, std::u16string_view value) override
        {
            record("wstring {} {}", key, value.size());
        }
        void write_size(std::string_view key, u64 value) override { record("size {} {}", key, value); }
        void begin_array(std::string_view key, u64 size, const size_compression& compression, bool is_fixed_size,
                         bool single_line) override
        {
            record("begin_array {} size={} compression={} fixed={} single_line={}", key, size,
                   static_cast<u32>(compression.type), is_fixed_size, single_line);
        }
        void end_array() override { record("end_array"); }
        void begin_element_object() override { record("begin_element_object"); }
        void end_element_object() override { record("end_element_object"); }
        void begin_array_element(u64 size, const size_compression&, bool is_fixed_size, bool single_line) override
        {
            record("begin_array_element size={} fixed={} single_line={}", size, is_fixed_size, single_line);
        }
        void end_array_element() override { record("end_array_element"); }
        void write_i32_element(i32 value) override { record("i32_element {}", value); }
        void write_u8_element(u8 value) override { record("u8_element {}", value); }
        void write_u16_element(u16 value) override { record("u16_element {}", value); }
        void write_u32_element(u32 value) override { record("u32_element {}", value); }
        void write_i64_element(i64 value) override { record("i64_element {}", value); }
        void write_float_element(f32 value) override { record("float_element {}", value); }
        void write_double_element(f64 value) override { record("double_element {}", value); }
        void write_bool_element(bool value) override { record("bool_element {}", value); }
        void write_string_element(std::string_view value) override { record("string_element {}", value); }
        void write_u64_element(u64 value) override { record("u64_element {}", value); }
        void write_bytes(const void*, u64 size) override { record("bytes {}", size); }

      private:
        template <typename... Args> void record(fmt::format_string<Args...> format, Args&&... args)
        {
            calls.push_back(fmt::format(format, std::forward<Args>(args)...));
        }
    };

    // A positional reader that answers every read, presence flag and array
    // count from a script, in order, and records the calls it gets. A
    // scripted "fail" adds the error "fail" and leaves the value as it was.
    class scripted_reader final : public reader
    {
      public:
        struct fail
        {
        };
        // One scripted value: an integer, a real number, a flag, a text or a
        // failure. (A plain struct rather than a variant: optimised builds
        // warn about variants holding strings.)
        struct answer
        {
            enum class kind
            {
                integer,
                real,
                flag,
                text,
                failure,
            };
            kind type = kind::failure;
            i64 integer = 0;
            f64 real = 0.0;
            bool flag = false;
            std::string text;

            template <std::integral T>
            requires(!std::same_as<T, bool>) answer(T value) : type(kind::integer), integer(static_cast<i64>(value)) {}
            template <std::floating_point T> answer(T value) : type(kind::real), real(static_cast<f64>(value)) {}
            answer(bool value) : type(kind::flag), flag(value) {}
            answer(std::string value) : type(kind::text), text(std::move(value)) {}
            answer(const char* value) : type(kind::text), text(value) {}
            answer(fail) {}
        };

        explicit scripted_reader(std::vector<answer> script, bool can_resume = false)
            : _script(script.begin(), script.end()), _can_resume(can_resume)
        {
        }

        std::vector<std::string> calls;
        std::vector<std::string> errors;
        u64 remaining() const { return _script.size(); }

        void add_error(std::string_view message) override { errors.emplace_back(message); }
        u32 get_version() const override { return 0; }
        std::string get_current_path() const override { return "script"; }
        u64 get_error_count() const override { return errors.size(); }
        void report_errors() override {}
        void begin_read_size_tracking() override {}
        std::optional<u64> end_read_size_tracking() override { return std::nullopt; }
        void begin_object(std::string_view key) override { calls.push_back(fmt::format("begin_object {}", key)); }
        void end_object() override { calls.push_back("end_object"); }
        void read_presence(std::string_view key, bool& present) override { take(key, present); }
        void read_float(std::string_view key, f32& value) override { take(key, value); }
        void read_double(std::string_view key, f64& value) override { take(key, value); }
        void read_i32(std::string_view key, i32& value) override { take(key, value); }
        void read_u8(std::string_view key, u8& value) override { take(key, value); }
        void read_u16(std::string_view key, u16& value) override { take(key, value); }
        void read_u32(std::string_view key, u32& value, const value_compression&) override { take(key, value); }
        void read_i64(std::string_view key, i64& value) override { take(key, value); }
        void read_u64(std::string_view key, u64& value) override { take(key, value); }
        void read_bool(std::string_view key, bool& value) override { take(key, value); }
        void read_string(std::string_view key, std::string& value) override { take(key, value); }
        void read_wstring(std::string_view key, std::u16string&) override { calls.push_back(std::string(key)); }
        void read_size(std::string_view key, u64& value) override { take(key, value); }
        void begin_array(std::string_view key, u64& size, const size_compression&, bool is_fixed_size) override
        {
            calls.push_back(fmt::format("begin_array {} fixed={}", key, is_fixed_size));
            if (!is_fixed_size)
            {
                take(key, size);
            }
        }
        void end_array() override { calls.push_back("end_array"); }
        void begin_element_object() override { calls.push_back("begin_element_object"); }
        void end_element_object() override { calls.push_back("end_element_object"); }
        void begin_array_element(u64& size, const size_compression&, bool is_fixed_size) override
        {
            calls.push_back(fmt::format("begin_array_element fixed={}", is_fixed_size));
            if (!is_fixed_size)
            {
                take("", size);
            }
        }
        void end_array_element() override { calls.push_back("end_array_element"); }
        void read_i32_element(i32& value) override { take("", value); }
        void read_u8_element(u8& value) override { take("", value); }
        void read_u16_element(u16& value) override { take("", value); }
        void read_u32_element(u32& value) override { take("", value); }
        void read_i64_element(i64& value) override { take("", value); }
        void read_float_element(f32& value) override { take("", value); }
        void read_double_element(f64& value) override { take("", value); }
        void read_bool_element(bool& value) override { take("", value); }
        void read_string_element(std::string& value) override { take("", value); }
        void read_u64_element(u64& value) override { take("", value); }
        byte_buffer read_bytes() override { return {}; }
        bool can_resume_after_error() const override { return _can_resume; }

      private:
        template <typename T> void take(std::string_view key, T& value)
        {
            calls.push_back(key.empty() ? std::string("element") : std::string(key));
            if (_script.empty())
            {
                add_error("end of script");
                return;
            }
            const answer next = std::move(_script.front());
            _script.pop_front();
            if (next.type == answer::kind::failure)
            {
                add_error("fail");
                return;
            }
            if constexpr (std::is_same_v<T, std::string>)
            {
                value = next.text;
            }
            else if constexpr (std::is_same_v<T, bool>)
            {
                value = next.flag;
            }
            else if constexpr (std::is_floating_point_v<T>)
            {
                value = static_cast<T>(next.real);
            }
            else
            {
                value = static_cast<T>(next.integer);
            }
        }

        std::deque<answer> _script;
        bool _can_resume;
    };
} // namespace velk::testing
