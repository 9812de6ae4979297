#include "sdk/fmod/fmod.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace velk::sdk::fmod
{
    namespace fmod_ogg_detail
    {
        constexpr std::uint32_t page_header_size = 27;
        // The largest page: the header, 255 lacing values of 255 bytes each.
        constexpr std::uint64_t max_page_size = page_header_size + 255 + 255 * 255;

        std::uint32_t read_u32_le(const unsigned char* bytes)
        {
            return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                   (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
        }

        std::uint64_t read_u64_le(const unsigned char* bytes)
        {
            return static_cast<std::uint64_t>(read_u32_le(bytes)) |
                   (static_cast<std::uint64_t>(read_u32_le(bytes + 4)) << 32);
        }

        bool is_page_start(const unsigned char* bytes)
        {
            return std::memcmp(bytes, "OggS", 4) == 0 && bytes[4] == 0;
        }

        // The granule position of the last complete page in the block that
        // has one (pages on which no packet ends carry all ones).
        std::optional<std::uint64_t> find_last_granule(const std::vector<unsigned char>& block)
        {
            if (block.size() < page_header_size)
            {
                return std::nullopt;
            }
            for (std::uint64_t at = block.size() - page_header_size + 1; at-- > 0;)
            {
                const unsigned char* page = block.data() + at;
                if (!is_page_start(page))
                {
                    continue;
                }
                const std::uint64_t segment_count = page[26];
                if (at + page_header_size + segment_count > block.size())
                {
                    continue;
                }
                std::uint64_t body_size = 0;
                for (std::uint64_t i = 0; i < segment_count; ++i)
                {
                    body_size += page[page_header_size + i];
                }
                if (at + page_header_size + segment_count + body_size > block.size())
                {
                    continue;
                }
                const std::uint64_t granule = read_u64_le(page + 6);
                // All ones: no packet ends here. A negative position is not one.
                if (granule >> 63 != 0)
                {
                    continue;
                }
                return granule;
            }
            return std::nullopt;
        }
    } // namespace fmod_ogg_detail

    std::optional<ogg_length> read_ogg_length(
        std::uint64_t file_size, const std::function<std::uint32_t(std::uint64_t, void*, std::uint32_t)>& read_at)
    {
        using namespace fmod_ogg_detail;

        unsigned char header[page_header_size + 255];
        if (file_size < page_header_size || read_at(0, header, page_header_size) != page_header_size ||
            !is_page_start(header))
        {
            return std::nullopt;
        }
        const std::uint32_t segment_count = header[26];
        if (read_at(page_header_size, header + page_header_size, segment_count) != segment_count)
        {
            return std::nullopt;
        }
        // The first packet is the identification header: type 1, "vorbis",
        // version 0, the channel count and the sample rate.
        unsigned char identification[16];
        const std::uint64_t packet_offset = page_header_size + segment_count;
        if (segment_count == 0 || header[page_header_size] < sizeof identification ||
            read_at(packet_offset, identification, sizeof identification) != sizeof identification)
        {
            return std::nullopt;
        }
        if (identification[0] != 1 || std::memcmp(identification + 1, "vorbis", 6) != 0 ||
            read_u32_le(identification + 7) != 0)
        {
            return std::nullopt;
        }
        ogg_length length;
        length.channels = identification[11];
        length.sample_rate = read_u32_le(identification + 12);
        if (length.channels == 0 || length.sample_rate == 0)
        {
            return std::nullopt;
        }

        // The last page lies within the last two pages' worth of bytes.
        const std::uint64_t block_size = std::min<std::uint64_t>(file_size, 2 * max_page_size);
        std::vector<unsigned char> block(block_size);
        const std::uint64_t block_start = file_size - block_size;
        std::uint64_t filled = 0;
        while (filled < block_size)
        {
            const auto wanted = static_cast<std::uint32_t>(block_size - filled);
            const std::uint32_t got = read_at(block_start + filled, block.data() + filled, wanted);
            if (got == 0)
            {
                break;
            }
            filled += std::min(got, wanted);
        }
        block.resize(filled);
        const std::optional<std::uint64_t> granule = find_last_granule(block);
        if (!granule.has_value())
        {
            return std::nullopt;
        }
        length.samples = *granule;
        return length;
    }
} // namespace velk::sdk::fmod
