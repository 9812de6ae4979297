#include "sdk/fmod/fmod.h"
#include "support/ogg_headers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace velk
{
    namespace
    {
        std::optional<sdk::fmod::ogg_length> read_length(const std::string& bytes)
        {
            return sdk::fmod::read_ogg_length(bytes.size(), [&](u64 offset, void* buffer, u32 size) -> u32 {
                if (offset >= bytes.size())
                {
                    return 0;
                }
                const auto count = static_cast<u32>(std::min<u64>(size, bytes.size() - offset));
                std::memcpy(buffer, bytes.data() + offset, count);
                return count;
            });
        }
    } // namespace

    // The stand-in reads a sound's length from the Ogg headers only; any other
    // bytes (a mod's file) are a format error, never a crash.
    TEST(fmod_ogg_length, comes_from_the_identification_header_and_the_last_granule)
    {
        const std::string headers = testing::make_ogg_headers(44100, 88200, 1);
        const std::optional<sdk::fmod::ogg_length> length = read_length(headers);
        ASSERT_TRUE(length.has_value());
        EXPECT_EQ(length->sample_rate, 44100u);
        EXPECT_EQ(length->channels, 1u);
        EXPECT_EQ(length->samples, 88200u);

        // Trailing bytes after the last page and a last page without an
        // ending packet (granule all ones) leave the length to the page before.
        std::string no_end_packet = testing::make_ogg_headers(48000, ~u64{0});
        EXPECT_EQ(read_length(headers + "junk")->samples, 88200u);
        EXPECT_EQ(read_length(no_end_packet)->samples, 0u);

        std::string wrong_version = headers;
        wrong_version[4] = 1;
        std::string not_vorbis = headers;
        not_vorbis[29] = 'X';
        std::string no_rate = testing::make_ogg_headers(0, 100);
        for (const std::string& bad : {std::string(), std::string("OggS"), headers.substr(0, 40), wrong_version,
                                       not_vorbis, no_rate, std::string(200, '\xff')})
        {
            EXPECT_FALSE(read_length(bad).has_value()) << bad.size();
        }
    }
} // namespace velk
