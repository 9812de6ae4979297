#include "engine/utility/memory_pool.h"

#include <benchmark/benchmark.h>

#include <new>
#include <vector>

namespace
{
    constexpr velk::u64 object_size = 96;

    // Allocates a batch of objects and releases them again, as entities and
    // packets come and go within a tick.
    void pool_allocate_release(benchmark::State& state)
    {
        const auto batch = static_cast<std::size_t>(state.range(0));
        velk::memory_pool pool("benchmark_pool", false);
        pool.initialize(object_size, batch);
        std::vector<void*> objects(batch);
        for (auto _ : state)
        {
            for (void*& object : objects)
            {
                object = pool.allocate(object_size);
                benchmark::DoNotOptimize(object);
            }
            for (void* object : objects)
            {
                pool.release(object);
            }
        }
        state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * batch));
    }

    void new_delete(benchmark::State& state)
    {
        const auto batch = static_cast<std::size_t>(state.range(0));
        std::vector<void*> objects(batch);
        for (auto _ : state)
        {
            for (void*& object : objects)
            {
                object = ::operator new(object_size);
                benchmark::DoNotOptimize(object);
            }
            for (void* object : objects)
            {
                ::operator delete(object);
            }
        }
        state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * batch));
    }
} // namespace

BENCHMARK(pool_allocate_release)->Arg(1)->Arg(1024)->Arg(16384);
BENCHMARK(new_delete)->Arg(1)->Arg(1024)->Arg(16384);
