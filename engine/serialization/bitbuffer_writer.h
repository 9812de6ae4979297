#pragma once

#include "engine/serialization/positional_writer.h"

#include <span>
#include <vector>

namespace velk
{
    // Writes values as a packed sequence of bits, the compact format of
    // network packets and simulation state data. Bit k of the data is bit
    // k mod 8 of byte k / 8; each value takes a fixed number of bits, least
    // significant first, with no alignment. Keys, objects and fixed-size
    // array counts leave no trace, so the reader must make exactly the same
    // calls.
    //
    // The writer fills a range the owner pre-allocated; when that runs out it
    // moves on to the owner's growable byte array (logging a warning, since
    // owners size the range so that this does not happen). A counting writer
    // stores nothing and only measures, so that an owner can allocate
    // exactly (bits + 7) / 8 bytes for a second, real pass.
    class bitbuffer_writer final : public detail::positional_writer<bitbuffer_writer>
    {
      public:
        // Over the pre-allocated range (may be empty), then the growable
        // array (may be null; it must be empty). Neither is owned.
        bitbuffer_writer(std::span<u8> pre_allocated_data, std::vector<u8>* growable_data_buffer);

        // A writer that measures without storing.
        static bitbuffer_writer make_counting();

        ~bitbuffer_writer() override;

        bitbuffer_writer(const bitbuffer_writer&) = delete;
        bitbuffer_writer& operator=(const bitbuffer_writer&) = delete;

        // The current storage: the pre-allocated range, or the growable array
        // after the first growth; null when counting.
        const u8* get_data() const { return _data; }
        // The bits written so far; the data is (bits + 7) / 8 bytes long.
        u64 get_bit_position() const { return _bit_pos; }
        bool is_count_only() const { return _count_only; }

        // Appends the low bit_count bits of the source bytes (little-endian
        // order), the primitive under every value.
        void write_bits(const void* source, u64 bit_count);

        void write_bytes(const void* data, u64 size) override;

      private:
        struct counting_tag
        {
        };
        explicit bitbuffer_writer(counting_tag);

        friend class detail::positional_writer<bitbuffer_writer>;

        template <typename T> void write_value(T value) { write_bits(&value, sizeof(T) * 8); }
        void write_flag(bool value);
        void write_compressed_u32(u32 value, const value_compression& value_compression);
        void write_sized_string(std::string_view value);
        void write_array_count(u64 size, const size_compression& compression);
        void write_element_array_count(u64 size);
        // Makes room for bit_count more bits; false when there is none to be
        // had (no growable array), in which case the value is dropped.
        bool try_reserve_bits(u64 bit_count);

        std::span<u8> _pre_allocated_data;
        std::vector<u8>* _growable_data_buffer = nullptr;
        u8* _data = nullptr;
        u64 _bit_pos = 0;
        u64 _capacity_bits = 0;
        bool _count_only = false;
    };
} // namespace velk
