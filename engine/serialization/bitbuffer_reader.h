#pragma once

#include "engine/serialization/positional_reader.h"

#include <span>
#include <string>

namespace velk
{
    // Reads what bitbuffer_writer wrote, making the same calls in the same
    // order. The data usually comes from another machine (packets,
    // simulation state data), so it is treated as untrusted:
    // - a problem is counted and its first message kept and logged once as a
    //   warning, never raised as a developer alert that a remote peer could
    //   trigger at will; the owner rejects the data when get_error_count()
    //   is not 0 and may show get_first_error();
    // - reading stops at the first error: every later value reads as 0
    //   (false, empty) without touching the data;
    // - no string, byte block or array count makes it allocate or announce
    //   more than the remaining bits can hold.
    class bitbuffer_reader final : public detail::positional_reader<bitbuffer_reader>
    {
      public:
        // Over the bytes (not owned), from bit 0.
        explicit bitbuffer_reader(std::span<const u8> data);
        ~bitbuffer_reader() override;

        bitbuffer_reader(const bitbuffer_reader&) = delete;
        bitbuffer_reader& operator=(const bitbuffer_reader&) = delete;

        // Reads bit_count bits into the low bits of the destination's bytes
        // (little-endian order). Past the end, or after an error, it returns
        // false and leaves the destination and the position as they were.
        bool read_bits(void* destination, u64 bit_count);

        u64 get_bit_position() const { return _data_bit_pos; }
        // The data's size in bits.
        u64 get_bit_size() const { return _data_bit_size; }
        // The message of the first error, empty while there is none.
        const std::string& get_first_error() const { return _first_error; }

        void add_error(std::string_view message) override;
        u32 get_version() const override;
        std::string get_current_path() const override;
        u64 get_error_count() const override;
        void report_errors() override;
        void begin_read_size_tracking() override;
        std::optional<u64> end_read_size_tracking() override;
        byte_buffer read_bytes() override;

      private:
        friend class detail::positional_reader<bitbuffer_reader>;

        template <typename T> T read_value()
        {
            T value{};
            read_bits(&value, sizeof(T) * 8);
            return value;
        }
        bool read_flag();
        void read_compressed_u32(u32& value, const value_compression& compression);
        u32 decode_u32(const value_compression& compression);
        std::string read_sized_string();
        u64 read_array_count(const size_compression& compression);
        u64 read_element_array_count();
        // False, with an error, when fewer than byte_count bytes are left.
        bool has_bytes_left(u64 byte_count);
        // An array count read from the data, or 0 with an error when even
        // one bit per element would not fit in what is left.
        u64 check_count(u32 count);

        std::span<const u8> _data;
        u64 _data_size = 0;
        u64 _data_bit_size = 0;
        u64 _data_bit_pos = 0;
        u64 _read_size_tracking_begin_bit_pos = 0;
        u64 _error_count = 0;
        std::string _first_error;
    };
} // namespace velk
