#include "benchmarks/silence_logs.h"
#include "engine/utility/assert.h"
#include "game/packets/packet_buffers.h"
#include "game/packets/packet_drop_counter.h"
#include "game/packets/packet_pool.h"
#include "game/packets/packet_reader.h"
#include "game/packets/packet_writer.h"
#include "game/packets/simulation_state_packets.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>
#include <vector>

namespace
{
    constexpr std::size_t state_size = 20 * 1024 * 1024;

    // Something like a simulation's state: records of ids, counters and
    // positions that change slowly from one record to the next.
    std::vector<velk::u8> make_state()
    {
        std::vector<velk::u8> state(state_size);
        velk::u32 id = 1;
        float position = 0.0f;
        for (std::size_t offset = 0; offset + 16 <= state.size(); offset += 16)
        {
            const velk::u32 counter = static_cast<velk::u32>(offset / 4096);
            position += 0.125f;
            std::memcpy(&state[offset], &id, 4);
            std::memcpy(&state[offset + 4], &counter, 4);
            std::memcpy(&state[offset + 8], &position, 4);
            std::memcpy(&state[offset + 12], &id, 4);
            id += 1 + static_cast<velk::u32>(offset % 7);
        }
        return state;
    }

    // The packet that carries the state, referring to its bytes.
    velk::start_loading_simulation_state_packet make_state_packet(const std::vector<velk::u8>& simulation_state)
    {
        velk::start_loading_simulation_state_packet packet;
        packet.simulation_state.data = simulation_state;
        packet.queued_tick_on_server = velk::simulation_tick(1);
        return packet;
    }

    // A 20 MB state written into a start_loading_simulation_state packet
    // and compressed at level 1.
    void compress_state_packet(benchmark::State& state)
    {
        velk::benchmarks::silence_logs();
        const std::vector<velk::u8> simulation_state = make_state();
        velk::packet_buffers buffers;
        velk::start_loading_simulation_state_packet packet = make_state_packet(simulation_state);
        std::optional<velk::packet_writer> writer;
        std::size_t compressed_size = 0;
        for (auto _ : state)
        {
            buffers.create_packet_writer(writer, nullptr);
            const velk::packet_write_result message = writer->write_packet(packet);
            compressed_size = message->size();
            benchmark::DoNotOptimize(message->data());
        }
        state.counters["compressed_bytes"] = static_cast<double>(compressed_size);
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * state_size));
    }

    void decompress_state_packet(benchmark::State& state)
    {
        velk::benchmarks::silence_logs();
        const std::vector<velk::u8> simulation_state = make_state();
        velk::packet_buffers buffers;
        velk::start_loading_simulation_state_packet packet = make_state_packet(simulation_state);
        std::optional<velk::packet_writer> writer;
        buffers.create_packet_writer(writer, nullptr);
        const velk::packet_write_result written = writer->write_packet(packet);
        const std::vector<velk::u8> message(written->begin(), written->end());
        velk::packet_pool pool(100);
        velk::packet_drop_counter drops;
        for (auto _ : state)
        {
            velk::packet_reader reader(nullptr, pool, buffers.decompression_buffer,
                                       velk::packet_direction::server_to_client, drops);
            velk::packet_ptr read = reader.read_packet(message.data(), message.size());
            benchmark::DoNotOptimize(read.get());
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * state_size));
    }

    // The floor: copying the 20 MB.
    void copy_state(benchmark::State& state)
    {
        const std::vector<velk::u8> simulation_state = make_state();
        std::vector<velk::u8> copy(state_size);
        for (auto _ : state)
        {
            std::memcpy(copy.data(), simulation_state.data(), state_size);
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * state_size));
    }
} // namespace

BENCHMARK(compress_state_packet)->Unit(benchmark::kMillisecond);
BENCHMARK(decompress_state_packet)->Unit(benchmark::kMillisecond);
BENCHMARK(copy_state)->Unit(benchmark::kMillisecond);
