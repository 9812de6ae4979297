#include "engine/random/random_stream.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
    constexpr int draws_per_iteration = 1024;

    // The bare generator step, written out here as the baseline that every
    // draw is measured against in the same run.
    struct bare_xoshiro256_plus
    {
        velk::u64 s[4];

        velk::u64 next()
        {
            const velk::u64 result = s[0] + s[3];
            const velk::u64 t = s[1] << 17;
            s[2] ^= s[0];
            s[3] ^= s[1];
            s[1] ^= s[2];
            s[0] ^= s[3];
            s[2] ^= t;
            s[3] = (s[3] << 45) | (s[3] >> 19);
            return result;
        }
    };

    void bare_step(benchmark::State& state)
    {
        const velk::random_stream seeded(1);
        bare_xoshiro256_plus generator{{seeded.s0, seeded.s1, seeded.s2, seeded.s3}};
        for (auto _ : state)
        {
            for (int i = 0; i < draws_per_iteration; ++i)
            {
                benchmark::DoNotOptimize(generator.next());
            }
        }
        state.SetItemsProcessed(state.iterations() * draws_per_iteration);
    }
    BENCHMARK(bare_step);

    template <typename Draw> void run_draws(benchmark::State& state, Draw&& draw)
    {
        // A copy, so that the stream's address does not escape through the
        // constructor and its state may live in registers as the baseline's does.
        const velk::random_stream seeded(1);
        velk::random_stream stream = seeded;
        for (auto _ : state)
        {
            for (int i = 0; i < draws_per_iteration; ++i)
            {
                benchmark::DoNotOptimize(draw(stream));
            }
        }
        state.SetItemsProcessed(state.iterations() * draws_per_iteration);
    }

    void stream_next_raw(benchmark::State& state)
    {
        run_draws(state, [](velk::random_stream& stream) { return stream.next_raw(); });
    }
    BENCHMARK(stream_next_raw);

    void stream_next_float(benchmark::State& state)
    {
        run_draws(state, [](velk::random_stream& stream) { return stream.next_float(-1.f, 1.f); });
    }
    BENCHMARK(stream_next_float);

    void stream_next_double(benchmark::State& state)
    {
        run_draws(state, [](velk::random_stream& stream) { return stream.next_double(-1.0, 1.0); });
    }
    BENCHMARK(stream_next_double);

    void stream_next_integer(benchmark::State& state)
    {
        run_draws(state, [](velk::random_stream& stream) { return stream.next_integer(0, 999); });
    }
    BENCHMARK(stream_next_integer);

    void stream_next_i32(benchmark::State& state)
    {
        run_draws(state, [](velk::random_stream& stream) { return stream.next_i32(-50, 50); });
    }
    BENCHMARK(stream_next_i32);

    void stream_roll_chance(benchmark::State& state)
    {
        run_draws(state, [](velk::random_stream& stream) { return stream.roll_chance(0.3f); });
    }
    BENCHMARK(stream_roll_chance);

    void stream_next_unit_float3(benchmark::State& state)
    {
        run_draws(state, [](velk::random_stream& stream) { return stream.next_unit_float3(); });
    }
    BENCHMARK(stream_next_unit_float3);
} // namespace
