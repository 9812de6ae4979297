// Command frames: the deep copy of a move frame of 200 unit ids (written to
// a binary buffer and read back) against writing it alone, with the bytes
// the copy's buffer holds (ordinary frames must fit its first 1024 bytes);
// and 1,000 frames written to a bit buffer against a memcpy of their bytes.

#include "benchmarks/silence_logs.h"
#include "engine/io/memory_stream.h"
#include "engine/serialization/binary_stream_writer.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/serializer.h"
#include "game/simulations/commands/command_frame.h"
#include "game/simulations/commands/command_frame_queue.h"
#include "game/simulations/commands/unit_order_commands.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
    velk::command_frame make_benchmark_move_frame(velk::u32 tick, velk::u32 id_count)
    {
        auto move = std::make_unique<velk::move_command>();
        for (velk::u32 id = 0; id < id_count; ++id)
        {
            move->mover_ids.push_back(velk::entity_id(1000 + id));
        }
        move->target_id = velk::entity_id(7);
        move->target_offset = velk::galaxy_offset{velk::galaxy_offset_space::global, {10.f, 0.f, -4.f}};
        move->spacing_scalar = 1.f;
        move->get_latency_data() = {12.5f, velk::simulation_tick(tick)};
        return velk::command_frame{velk::simulation_tick(tick), velk::player_index(1), std::move(move)};
    }

    void command_frame_copy_move_of_200_ids(benchmark::State& state)
    {
        velk::benchmarks::silence_logs();
        const velk::command_frame source = make_benchmark_move_frame(100, 200);
        for (auto _ : state)
        {
            velk::command_frame copied;
            velk::copy(source, copied);
            benchmark::DoNotOptimize(copied.command.get());
        }
    }
    BENCHMARK(command_frame_copy_move_of_200_ids);

    void command_frame_write_move_of_200_ids(benchmark::State& state)
    {
        velk::benchmarks::silence_logs();
        velk::command_frame source = make_benchmark_move_frame(100, 200);
        velk::u64 written_bytes = 0;
        for (auto _ : state)
        {
            velk::memory_stream written(1024);
            {
                velk::binary_stream_writer writer(written, "command_copy", 0);
                velk::serializer s(writer);
                serialize(s, source);
            }
            written_bytes = written.get_write_buffer()->size();
            benchmark::DoNotOptimize(written_bytes);
        }
        // The copy writes exactly these bytes into its buffer.
        state.counters["copy_buffer_bytes"] = static_cast<double>(written_bytes);
        state.counters["fits_1024_bytes"] = written_bytes <= 1024 ? 1 : 0;
    }
    BENCHMARK(command_frame_write_move_of_200_ids);

    constexpr velk::u32 command_frame_benchmark_frame_count = 1000;

    // 1,000 frames of small moves (four ids each), ticks in order.
    velk::command_frame_queue make_benchmark_frame_queue()
    {
        velk::command_frame_queue queue;
        for (velk::u32 i = 0; i < command_frame_benchmark_frame_count; ++i)
        {
            queue.push(make_benchmark_move_frame(100 + i / 10, 4));
        }
        return queue;
    }

    velk::u64 measure_benchmark_frames_bits(const velk::command_frame_queue& queue)
    {
        velk::bitbuffer_writer counter = velk::bitbuffer_writer::make_counting();
        velk::serializer s(counter);
        velk::command_frame_queue_view view{&queue, velk::simulation_tick()};
        serialize(s, view);
        return counter.get_bit_position();
    }

    void command_frame_write_1000_frames_to_a_bit_buffer(benchmark::State& state)
    {
        const velk::command_frame_queue queue = make_benchmark_frame_queue();
        const velk::u64 bytes = (measure_benchmark_frames_bits(queue) + 7) / 8;
        std::vector<velk::u8> storage(bytes);
        for (auto _ : state)
        {
            velk::bitbuffer_writer writer(storage, nullptr);
            velk::serializer s(writer);
            velk::command_frame_queue_view view{&queue, velk::simulation_tick()};
            serialize(s, view);
            benchmark::DoNotOptimize(storage.data());
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
        state.counters["bytes"] = static_cast<double>(bytes);
    }
    BENCHMARK(command_frame_write_1000_frames_to_a_bit_buffer);

    void command_frame_memcpy_of_1000_frames_bytes(benchmark::State& state)
    {
        const velk::command_frame_queue queue = make_benchmark_frame_queue();
        const velk::u64 bytes = (measure_benchmark_frames_bits(queue) + 7) / 8;
        const std::vector<velk::u8> source(bytes, 0x5a);
        std::vector<velk::u8> storage(bytes);
        for (auto _ : state)
        {
            std::memcpy(storage.data(), source.data(), bytes);
            benchmark::DoNotOptimize(storage.data());
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    }
    BENCHMARK(command_frame_memcpy_of_1000_frames_bytes);
} // namespace
