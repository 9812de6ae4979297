#pragma once

#include "engine/serialization/value_compression.h"
#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The writing half of the serializer: one implementation per format. A
    // writer and the reader of the same format must see the same calls in the
    // same order with the same fixed sizes, presence decisions and compressions.
    //
    // The virtual operations are declared in their fixed slot order.
    class writer
    {
      public:
        // 0
        virtual ~writer();
        // 1, 2
        virtual void begin_object(std::string_view key) = 0;
        virtual void end_object() = 0;
        // 3: whether the value under the key follows.
        virtual void write_presence(std::string_view key, bool present) = 0;
        // 4 to 15
        virtual void write_float(std::string_view key, f32 value) = 0;
        virtual void write_double(std::string_view key, f64 value) = 0;
        virtual void write_i32(std::string_view key, i32 value) = 0;
        virtual void write_u8(std::string_view key, u8 value) = 0;
        virtual void write_u16(std::string_view key, u16 value) = 0;
        virtual void write_u32(std::string_view key, u32 value, const value_compression& compression) = 0;
        virtual void write_i64(std::string_view key, i64 value) = 0;
        virtual void write_u64(std::string_view key, u64 value) = 0;
        virtual void write_bool(std::string_view key, bool value) = 0;
        virtual void write_string(std::string_view key, std::string_view value) = 0;
        virtual void write_wstring(std::string_view key, std::u16string_view value) = 0;
        virtual void write_size(std::string_view key, u64 value) = 0;
        // 16, 17: single_line asks the JSON writer for a one-line array.
        virtual void begin_array(std::string_view key, u64 size, const size_compression& compression,
                                 bool is_fixed_size, bool single_line) = 0;
        virtual void end_array() = 0;
        // 18, 19
        virtual void begin_element_object() = 0;
        virtual void end_element_object() = 0;
        // 20, 21
        virtual void begin_array_element(u64 size, const size_compression& compression, bool is_fixed_size,
                                         bool single_line) = 0;
        virtual void end_array_element() = 0;
        // 22 to 31
        virtual void write_i32_element(i32 value) = 0;
        virtual void write_u8_element(u8 value) = 0;
        virtual void write_u16_element(u16 value) = 0;
        virtual void write_u32_element(u32 value) = 0;
        virtual void write_i64_element(i64 value) = 0;
        virtual void write_float_element(f32 value) = 0;
        virtual void write_double_element(f64 value) = 0;
        virtual void write_bool_element(bool value) = 0;
        virtual void write_string_element(std::string_view value) = 0;
        virtual void write_u64_element(u64 value) = 0;
        // 32
        virtual void write_bytes(const void* data, u64 size) = 0;

      protected:
        writer() = default;
        writer(const writer&) = default;
        writer& operator=(const writer&) = default;
    };
} // namespace velk
