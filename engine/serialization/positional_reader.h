#pragma once

#include "engine/serialization/reader.h"
#include "engine/strings/win32_marshal_string.h"

#include <string>

namespace velk::detail
{
    // What the positional readers (bit buffer, binary stream) share: keys,
    // objects and ends leave no trace, an element reads exactly like a keyed
    // value, and a wide string travels as UTF-8. The format supplies the
    // encodings, as members that this base may call:
    //     template <typename T> T read_value();   // a number; 0 after a failure
    //     bool read_flag();                        // a bool or presence flag
    //     void read_compressed_u32(u32& value, const value_compression& compression);
    //     std::string read_sized_string();
    //     u64 read_array_count(const size_compression& compression);
    //     u64 read_element_array_count();
    template <typename Derived> class positional_reader : public reader
    {
      public:
        void begin_object(std::string_view) override {}
        void end_object() override {}
        void read_presence(std::string_view, bool& present) override { present = format().read_flag(); }
        void read_float(std::string_view, f32& value) override { value = read<f32>(); }
        void read_double(std::string_view, f64& value) override { value = read<f64>(); }
        void read_i32(std::string_view, i32& value) override { value = read<i32>(); }
        void read_u8(std::string_view, u8& value) override { value = read<u8>(); }
        void read_u16(std::string_view, u16& value) override { value = read<u16>(); }
        void read_u32(std::string_view, u32& value, const value_compression& compression) override
        {
            format().read_compressed_u32(value, compression);
        }
        void read_i64(std::string_view, i64& value) override { value = read<i64>(); }
        void read_u64(std::string_view, u64& value) override { value = read<u64>(); }
        void read_bool(std::string_view, bool& value) override { value = format().read_flag(); }
        void read_string(std::string_view, std::string& value) override { value = format().read_sized_string(); }
        void read_wstring(std::string_view, std::u16string& value) override
        {
            value = utf8_to_wide_string(format().read_sized_string());
        }
        void read_size(std::string_view, u64& value) override { value = read<u64>(); }
        void begin_array(std::string_view, u64& size, const size_compression& compression, bool is_fixed_size) override
        {
            if (!is_fixed_size)
            {
                size = format().read_array_count(compression);
            }
        }
        void end_array() override {}
        void begin_element_object() override {}
        void end_element_object() override {}
        void begin_array_element(u64& size, const size_compression&, bool is_fixed_size) override
        {
            if (!is_fixed_size)
            {
                size = format().read_element_array_count();
            }
        }
        void end_array_element() override {}
        void read_i32_element(i32& value) override { value = read<i32>(); }
        void read_u8_element(u8& value) override { value = read<u8>(); }
        void read_u16_element(u16& value) override { value = read<u16>(); }
        void read_u32_element(u32& value) override { value = read<u32>(); }
        void read_i64_element(i64& value) override { value = read<i64>(); }
        void read_float_element(f32& value) override { value = read<f32>(); }
        void read_double_element(f64& value) override { value = read<f64>(); }
        void read_bool_element(bool& value) override { value = format().read_flag(); }
        void read_string_element(std::string& value) override { value = format().read_sized_string(); }
        void read_u64_element(u64& value) override { value = read<u64>(); }

        // After an error the position no longer matches the calls.
        bool can_resume_after_error() const override { return false; }

      protected:
        positional_reader() = default;

      private:
        Derived& format() { return static_cast<Derived&>(*this); }
        template <typename T> T read() { return format().template read_value<T>(); }
    };
} // namespace velk::detail
