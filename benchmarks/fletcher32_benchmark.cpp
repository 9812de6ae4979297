#include "engine/utility/fletcher32.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
    std::vector<velk::u16> make_words(std::size_t count)
    {
        std::vector<velk::u16> words(count);
        for (std::size_t i = 0; i < count; ++i)
        {
            words[i] = static_cast<velk::u16>(i * 40503u + 17u);
        }
        return words;
    }

    // The checksum over a buffer of the given size in bytes.
    void fletcher32_throughput(benchmark::State& state)
    {
        const auto bytes = static_cast<std::size_t>(state.range(0));
        const std::vector<velk::u16> words = make_words(bytes / 2);
        for (auto _ : state)
        {
            benchmark::DoNotOptimize(velk::fletcher32(words.data(), words.size()));
        }
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    }
    BENCHMARK(fletcher32_throughput)->Arg(16)->Arg(4096)->Arg(1 << 20);

    // The baseline: a plain sum of the same 16-bit words, which any checksum
    // must at least read.
    void plain_sum_throughput(benchmark::State& state)
    {
        const auto bytes = static_cast<std::size_t>(state.range(0));
        const std::vector<velk::u16> words = make_words(bytes / 2);
        for (auto _ : state)
        {
            velk::u32 sum = 0;
            for (const velk::u16 word : words)
            {
                sum += word;
            }
            benchmark::DoNotOptimize(sum);
        }
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    }
    BENCHMARK(plain_sum_throughput)->Arg(16)->Arg(4096)->Arg(1 << 20);
} // namespace
