#include "benchmarks/counting_allocator.h"
#include "benchmarks/silence_logs.h"
#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/packets/packet.h"
#include "game/packets/packet_buffers.h"
#include "game/packets/packet_drop_counter.h"
#include "game/packets/packet_pool.h"
#include "game/packets/packet_reader.h"
#include "game/packets/packet_writer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

namespace
{
    constexpr std::size_t frame_count = 200;

    // What a simulation update carries: the tick it runs to and a frame of
    // commands per tick, each written as its tick, player, command id and a
    // few fields of the command.
    struct command_frame_fields
    {
        velk::u32 execute_tick = 0;
        velk::u16 player_index = 0;
        velk::i32 command_id = 0;
        velk::u32 unit_id = 0;
        float target[3] = {};
        bool is_queued = false;
    };

    class update_frames_packet final : public velk::basic_packet<velk::packet_id::update_simulation_reliable>
    {
      public:
        void serialize(velk::serializer& s) override
        {
            velk::serialize(s, "next_tick", next_tick);
            velk::u64 count = frames.size();
            velk::serialize_size(s, "frame_count", count);
            for (command_frame_fields& frame : frames)
            {
                velk::serialize(s, "execute_tick", frame.execute_tick);
                velk::serialize(s, "player_index", frame.player_index);
                velk::serialize(s, "command_id", frame.command_id);
                velk::serialize(s, "unit_id", frame.unit_id);
                for (float& coordinate : frame.target)
                {
                    velk::serialize(s, "target", coordinate);
                }
                velk::serialize(s, "is_queued", frame.is_queued);
            }
        }

        velk::u32 next_tick = 0;
        std::vector<command_frame_fields> frames;
    };

    update_frames_packet make_update()
    {
        update_frames_packet update;
        update.next_tick = 12'345;
        update.frames.resize(frame_count);
        for (std::size_t i = 0; i < frame_count; ++i)
        {
            command_frame_fields& frame = update.frames[i];
            frame.execute_tick = 12'000 + static_cast<velk::u32>(i);
            frame.player_index = static_cast<velk::u16>(i % 8);
            frame.command_id = static_cast<velk::i32>(i % 73);
            frame.unit_id = 1'000 + static_cast<velk::u32>(i) * 3;
            frame.target[0] = static_cast<float>(i) * 1.5f;
            frame.target[1] = -static_cast<float>(i);
            frame.target[2] = 0.25f;
            frame.is_queued = i % 3 == 0;
        }
        return update;
    }

    // Writes the update through a fresh writer over the owner's buffers, then
    // reads it: the reader's path through the pool and the fields read back
    // into the frames with the bit reader.
    void write_and_read_update_packet(benchmark::State& state)
    {
        velk::benchmarks::silence_logs();
        velk::packet_buffers buffers;
        velk::packet_pool pool(100);
        velk::packet_drop_counter drops;
        update_frames_packet written = make_update();
        update_frames_packet read = make_update();
        std::optional<velk::packet_writer> writer;
        std::uint64_t allocations = 0;
        std::uint64_t bytes = 0;
        for (auto _ : state)
        {
            const std::uint64_t before = velk::benchmarks::allocation_count.load();
            buffers.create_packet_writer(writer, nullptr);
            const velk::packet_write_result message = writer->write_packet(written);
            velk::packet_reader reader(nullptr, pool, buffers.decompression_buffer,
                                       velk::packet_direction::server_to_client, drops);
            velk::packet_ptr made = reader.read_packet(message->data(), message->size());
            benchmark::DoNotOptimize(made.get());
            velk::bitbuffer_reader fields(message->subspan(2));
            {
                velk::serializer s(fields);
                read.serialize(s);
            }
            benchmark::DoNotOptimize(read.frames.data());
            allocations += velk::benchmarks::allocation_count.load() - before;
            bytes += message->size();
        }
        state.counters["allocations_per_packet"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
        state.counters["message_bytes"] =
            benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
        state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    }

    // The floor: copying the message's bytes.
    void copy_update_bytes(benchmark::State& state)
    {
        velk::benchmarks::silence_logs();
        velk::packet_buffers buffers;
        update_frames_packet written = make_update();
        std::optional<velk::packet_writer> writer;
        buffers.create_packet_writer(writer, nullptr);
        const velk::packet_write_result message = writer->write_packet(written);
        std::vector<velk::u8> copy(message->size());
        for (auto _ : state)
        {
            std::memcpy(copy.data(), message->data(), message->size());
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message->size()));
    }
} // namespace

BENCHMARK(write_and_read_update_packet);
BENCHMARK(copy_update_bytes);
