// Bit-buffer write and read throughput, against a plain memcpy of the same
// bytes. Values are 32-bit integers, written byte-aligned (the copy path) or
// one bit off (the shifting path, as after a presence flag), plus a run of
// single bits.

#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/bitbuffer_writer.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <numeric>
#include <vector>

namespace
{
    constexpr velk::u64 value_count = 1 << 16;
    constexpr velk::u64 payload_bytes = value_count * sizeof(velk::u32);

    std::vector<velk::u32> make_values()
    {
        std::vector<velk::u32> values(value_count);
        std::iota(values.begin(), values.end(), 0x9E3779B9u);
        return values;
    }

    void memcpy_payload(benchmark::State& state)
    {
        const std::vector<velk::u32> values = make_values();
        std::vector<velk::u8> storage(payload_bytes);
        for (auto _ : state)
        {
            std::memcpy(storage.data(), values.data(), payload_bytes);
            benchmark::DoNotOptimize(storage.data());
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload_bytes));
    }
    BENCHMARK(memcpy_payload);

    // Argument 0: values start at a byte boundary; 1: one bit after it.
    void bitbuffer_write_u32(benchmark::State& state)
    {
        const velk::u64 offset_bits = static_cast<velk::u64>(state.range(0));
        const std::vector<velk::u32> values = make_values();
        std::vector<velk::u8> storage(payload_bytes + 1);
        for (auto _ : state)
        {
            velk::bitbuffer_writer w(storage, nullptr);
            if (offset_bits != 0)
            {
                w.write_bool("", true);
            }
            for (const velk::u32 value : values)
            {
                w.write_u32_element(value);
            }
            benchmark::DoNotOptimize(w.get_bit_position());
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload_bytes));
    }
    BENCHMARK(bitbuffer_write_u32)->Arg(0)->Arg(1);

    void bitbuffer_read_u32(benchmark::State& state)
    {
        const velk::u64 offset_bits = static_cast<velk::u64>(state.range(0));
        const std::vector<velk::u32> values = make_values();
        std::vector<velk::u8> storage(payload_bytes + 1);
        {
            velk::bitbuffer_writer w(storage, nullptr);
            if (offset_bits != 0)
            {
                w.write_bool("", true);
            }
            for (const velk::u32 value : values)
            {
                w.write_u32_element(value);
            }
        }
        for (auto _ : state)
        {
            velk::bitbuffer_reader r(storage);
            bool flag = false;
            if (offset_bits != 0)
            {
                r.read_bool("", flag);
            }
            velk::u32 sum = 0;
            for (velk::u64 i = 0; i < value_count; ++i)
            {
                velk::u32 value = 0;
                r.read_u32_element(value);
                sum += value;
            }
            benchmark::DoNotOptimize(sum);
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload_bytes));
    }
    BENCHMARK(bitbuffer_read_u32)->Arg(0)->Arg(1);

    // The same payload as single bits (presence flags and bools).
    void bitbuffer_write_bits(benchmark::State& state)
    {
        std::vector<velk::u8> storage(payload_bytes);
        for (auto _ : state)
        {
            velk::bitbuffer_writer w(storage, nullptr);
            for (velk::u64 i = 0; i < payload_bytes * 8; ++i)
            {
                w.write_bool_element((i * 7) % 3 == 0);
            }
            benchmark::DoNotOptimize(w.get_bit_position());
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload_bytes));
    }
    BENCHMARK(bitbuffer_write_bits);

    void bitbuffer_read_bits(benchmark::State& state)
    {
        std::vector<velk::u8> storage(payload_bytes, 0x5A);
        for (auto _ : state)
        {
            velk::bitbuffer_reader r(storage);
            velk::u64 set_bits = 0;
            for (velk::u64 i = 0; i < payload_bytes * 8; ++i)
            {
                bool bit = false;
                r.read_bool_element(bit);
                set_bits += bit ? 1 : 0;
            }
            benchmark::DoNotOptimize(set_bits);
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload_bytes));
    }
    BENCHMARK(bitbuffer_read_bits);
} // namespace
