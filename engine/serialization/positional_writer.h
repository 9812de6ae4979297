#pragma once

#include "engine/serialization/writer.h"
#include "engine/strings/win32_marshal_string.h"

namespace velk::detail
{
    // What the positional writers (bit buffer, binary stream) share: keys,
    // objects and ends leave no trace, an element is written exactly like a
    // keyed value, and a wide string travels as UTF-8. The format supplies
    // the encodings, as members that this base may call:
    //     template <typename T> void write_value(T value);   // a number
    //     void write_flag(bool value);                        // a bool or presence flag
    //     void write_compressed_u32(u32 value, const value_compression& compression);
    //     void write_sized_string(std::string_view value);
    //     void write_array_count(u64 size, const size_compression& compression);
    //     void write_element_array_count(u64 size);
    template <typename Derived> class positional_writer : public writer
    {
      public:
        void begin_object(std::string_view) override {}
        void end_object() override {}
        void write_presence(std::string_view, bool present) override { format().write_flag(present); }
        void write_float(std::string_view, f32 value) override { format().write_value(value); }
        void write_double(std::string_view, f64 value) override { format().write_value(value); }
        void write_i32(std::string_view, i32 value) override { format().write_value(value); }
        void write_u8(std::string_view, u8 value) override { format().write_value(value); }
        void write_u16(std::string_view, u16 value) override { format().write_value(value); }
        void write_u32(std::string_view, u32 value, const value_compression& compression) override
        {
            format().write_compressed_u32(value, compression);
        }
        void write_i64(std::string_view, i64 value) override { format().write_value(value); }
        void write_u64(std::string_view, u64 value) override { format().write_value(value); }
        void write_bool(std::string_view, bool value) override { format().write_flag(value); }
        void write_string(std::string_view, std::string_view value) override { format().write_sized_string(value); }
        void write_wstring(std::string_view, std::u16string_view value) override
        {
            format().write_sized_string(wide_to_utf8_string(value));
        }
        void write_size(std::string_view, u64 value) override { format().write_value(value); }
        void begin_array(std::string_view, u64 size, const size_compression& compression, bool is_fixed_size,
                         bool) override
        {
            if (!is_fixed_size)
            {
                format().write_array_count(size, compression);
            }
        }
        void end_array() override {}
        void begin_element_object() override {}
        void end_element_object() override {}
        void begin_array_element(u64 size, const size_compression&, bool is_fixed_size, bool) override
        {
            if (!is_fixed_size)
            {
                format().write_element_array_count(size);
            }
        }
        void end_array_element() override {}
        void write_i32_element(i32 value) override { format().write_value(value); }
        void write_u8_element(u8 value) override { format().write_value(value); }
        void write_u16_element(u16 value) override { format().write_value(value); }
        void write_u32_element(u32 value) override { format().write_value(value); }
        void write_i64_element(i64 value) override { format().write_value(value); }
        void write_float_element(f32 value) override { format().write_value(value); }
        void write_double_element(f64 value) override { format().write_value(value); }
        void write_bool_element(bool value) override { format().write_flag(value); }
        void write_string_element(std::string_view value) override { format().write_sized_string(value); }
        void write_u64_element(u64 value) override { format().write_value(value); }

      protected:
        positional_writer() = default;

      private:
        Derived& format() { return static_cast<Derived&>(*this); }
    };
} // namespace velk::detail
