// The command frame reader over frames from a peer, a recording or a save.
// The first byte picks the format (0: bit buffer, 1: binary stream, 2: JSON
// text); the rest is a "command_frames" array. Frames read without error are
// copied, written again and checksummed, as a server resending them would.
#include "engine/io/memory_stream.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/serializer.h"
#include "game/simulations/commands/command_frame_queue.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>

namespace
{
    void hand_on_command_frames(velk::command_frame_queue& queue)
    {
        velk::u32 checksum = 0;
        for (const velk::command_frame& frame : queue)
        {
            velk::command_frame copied;
            velk::copy(frame, copied);
            checksum += copied.command->get_checksum() + velk::measure_command_serialized_size(*copied.command);
        }
        velk::bitbuffer_writer counter = velk::bitbuffer_writer::make_counting();
        velk::serializer s(counter);
        serialize(s, queue);
        (void)checksum;
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    const std::uint8_t format = data[0] % 3;
    const std::span<const velk::u8> content(data + 1, size - 1);
    velk::command_frame_queue queue;
    velk::u64 error_count = 0;
    if (format == 0)
    {
        velk::bitbuffer_reader reader(content);
        velk::serializer s(reader);
        serialize(s, queue);
        error_count = reader.get_error_count();
    }
    else if (format == 1)
    {
        // The stream's version comes first; a short one is the caller's
        // report, not the reader's.
        if (content.size() < 4)
        {
            return 0;
        }
        auto bytes = std::make_unique<velk::u8[]>(content.size());
        if (!content.empty())
        {
            std::memcpy(bytes.get(), content.data(), content.size());
        }
        velk::memory_stream stream(std::move(bytes), content.size());
        velk::binary_stream_reader reader(stream, "command_frames");
        reader.set_log_errors_only(true);
        velk::serializer s(reader);
        serialize(s, queue);
        error_count = reader.get_error_count();
    }
    else
    {
        const bool report_unused_keys = false;
        velk::json_string_reader reader(std::string(content.begin(), content.end()), report_unused_keys);
        serialize(reader.get_serializer(), queue);
        error_count = reader.get_reader().get_error_count();
    }
    if (error_count == 0)
    {
        hand_on_command_frames(queue);
    }
    return 0;
}
