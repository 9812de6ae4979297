#pragma once

#include "engine/io/byte_buffer.h"
#include "engine/serialization/value_compression.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace velk
{
    // The reading half of the serializer: one implementation per format.
    // Keys name a field inside the enclosing object and are used by formats
    // that store them (JSON); the others rely on both sides calling the same
    // operations in the same order. A reader never stops on bad data: every
    // problem is an add_error and reading goes on; a value whose read failed
    // keeps its previous content (JSON) or becomes zero (positional formats).
    //
    // The virtual operations are declared in their fixed slot order.
    class reader
    {
      public:
        // 0: records a read error; how it is kept or reported is the format's business.
        virtual void add_error(std::string_view message) = 0;
        // 1
        virtual ~reader();
        // 2: the version the data was written with.
        virtual u32 get_version() const = 0;
        // 3: where in the data the reader stands, for messages and resource id sources.
        virtual std::string get_current_path() const = 0;
        // 4
        virtual u64 get_error_count() const = 0;
        // 5: reports what was collected (formats that collect).
        virtual void report_errors() = 0;
        // 6, 7: bytes consumed between the two calls, where the format knows it.
        virtual void begin_read_size_tracking() = 0;
        virtual std::optional<u64> end_read_size_tracking() = 0;
        // 8, 9
        virtual void begin_object(std::string_view key) = 0;
        virtual void end_object() = 0;
        // 10: sets present when the key exists; leaves it as it is otherwise.
        virtual void read_presence(std::string_view key, bool& present) = 0;
        // 11 to 22
        virtual void read_float(std::string_view key, f32& value) = 0;
        virtual void read_double(std::string_view key, f64& value) = 0;
        virtual void read_i32(std::string_view key, i32& value) = 0;
        virtual void read_u8(std::string_view key, u8& value) = 0;
        virtual void read_u16(std::string_view key, u16& value) = 0;
        virtual void read_u32(std::string_view key, u32& value, const value_compression& compression) = 0;
        virtual void read_i64(std::string_view key, i64& value) = 0;
        virtual void read_u64(std::string_view key, u64& value) = 0;
        virtual void read_bool(std::string_view key, bool& value) = 0;
        virtual void read_string(std::string_view key, std::string& value) = 0;
        virtual void read_wstring(std::string_view key, std::u16string& value) = 0;
        virtual void read_size(std::string_view key, u64& value) = 0;
        // 23: for a fixed-size array the size is the expected count (input),
        // otherwise it receives the count (output). A count taken from data is
        // never more than the rest of the input can hold.
        virtual void begin_array(std::string_view key, u64& size, const size_compression& compression,
                                 bool is_fixed_size) = 0;
        // 24
        virtual void end_array() = 0;
        // 25, 26
        virtual void begin_element_object() = 0;
        virtual void end_element_object() = 0;
        // 27, 28: an array that is itself an element of the enclosing array.
        virtual void begin_array_element(u64& size, const size_compression& compression, bool is_fixed_size) = 0;
        virtual void end_array_element() = 0;
        // 29 to 38
        virtual void read_i32_element(i32& value) = 0;
        virtual void read_u8_element(u8& value) = 0;
        virtual void read_u16_element(u16& value) = 0;
        virtual void read_u32_element(u32& value) = 0;
        virtual void read_i64_element(i64& value) = 0;
        virtual void read_float_element(f32& value) = 0;
        virtual void read_double_element(f64& value) = 0;
        virtual void read_bool_element(bool& value) = 0;
        virtual void read_string_element(std::string& value) = 0;
        virtual void read_u64_element(u64& value) = 0;
        // 39
        virtual byte_buffer read_bytes() = 0;

        // Whether the data stays readable after an error. True for formats
        // that find each value by its key and place (JSON). False for
        // positional formats (bit buffer, binary stream): after an error the
        // position no longer matches the calls, so loops over a count read
        // from the data stop at the first error instead of reading (and
        // allocating) on through garbage.
        virtual bool can_resume_after_error() const = 0;

        // Shared messages; each formats its text and calls add_error.
        void add_element_parse_error(std::string_view text);
        void add_element_size_overflow_error(u64 expected_size, u64 actual_size);
        void add_size_overflow_error(std::string_view key, u64 expected_size, u64 actual_size);
        void add_enum_out_of_range_error(std::string_view key, i64 value);
        void add_element_enum_out_of_range_error(i64 value);

      protected:
        reader() = default;
        reader(const reader&) = default;
        reader& operator=(const reader&) = default;
    };
} // namespace velk
