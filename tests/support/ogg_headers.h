#pragma once

#include "engine/utility/integer_types.h"

#include <string>

namespace velk::testing
{
    // The headers of an Ogg Vorbis file and nothing to decode: a first page
    // with the identification header and a last page whose granule position
    // is the length in samples. Checksums are left zero.
    inline std::string make_ogg_headers(u32 sample_rate, u64 samples, u8 channels = 2)
    {
        const auto page = [](u64 granule, u32 sequence, const std::string& body) {
            std::string bytes = "OggS";
            bytes += '\0'; // version
            bytes += static_cast<char>(sequence == 0 ? 0x02 : 0x04);
            for (int i = 0; i < 8; ++i)
            {
                bytes += static_cast<char>((granule >> (8 * i)) & 0xff);
            }
            bytes += std::string("\x01\x00\x00\x00", 4); // serial
            for (int i = 0; i < 4; ++i)
            {
                bytes += static_cast<char>((sequence >> (8 * i)) & 0xff);
            }
            bytes += std::string(4, '\0'); // checksum
            bytes += '\x01';
            bytes += static_cast<char>(body.size());
            return bytes + body;
        };
        std::string identification = "\x01vorbis";
        identification += std::string(4, '\0');
        identification += static_cast<char>(channels);
        for (int i = 0; i < 4; ++i)
        {
            identification += static_cast<char>((sample_rate >> (8 * i)) & 0xff);
        }
        identification += std::string(30 - identification.size(), '\0');
        return page(0, 0, identification) + page(samples, 1, std::string(8, '\x55'));
    }
} // namespace velk::testing
