#include "engine/resources/basic_resource_factory.h"
#include "engine/resources/resource.h"
#include "engine/resources/resource_ptr.h"
#include "tests/engine/io/temp_folder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
    struct sample_resource final : velk::resource
    {
    };

    // Makes an object for any id; no file is read, so that only resolving is timed.
    class sample_factory final : public velk::basic_resource_factory<sample_resource>
    {
      public:
        explicit sample_factory(velk::resource_system& resources)
            : basic_resource_factory(resources, "sample", "samples", {".json"})
        {
        }

      protected:
        std::unique_ptr<sample_resource> load(const velk::resource_id&, const velk::resource_address&,
                                              const void*) override
        {
            return std::make_unique<sample_resource>();
        }
        void reload(sample_resource&) override {}
    };

    // A resource system over an empty data folder with the sample factory
    // installed and its resource "ship" loaded.
    struct installed_factory
    {
        installed_factory()
        {
            std::filesystem::create_directories(folder / "samples");
            velk::testing::write_file_bytes(folder / "samples/ship.json", "{}");
            resources.set_providers(
                {velk::resource_provider(folder.path(), velk::resource_provider_type::base_folder)});
            velk::resource_ptr<sample_resource>::s_factory = &factory;
        }
        ~installed_factory()
        {
            factory.release_all();
            velk::resource_ptr<sample_resource>::s_factory = nullptr;
        }

        velk::testing::temp_folder folder;
        velk::resource_system resources{nullptr};
        sample_factory factory{resources};
    };

    // The hot path of rendering and simulation code: the factory's version
    // is unchanged, so get() only compares it with the cached one.
    void resource_ptr_get_cached(benchmark::State& state)
    {
        installed_factory installed;
        velk::resource_ptr<sample_resource> ptr;
        ptr.set(velk::resource_id("ship"));
        for (auto _ : state)
        {
            benchmark::DoNotOptimize(ptr.get());
        }
    }
    BENCHMARK(resource_ptr_get_cached);

    // Pointers whose cached version is stale (as after an unload) resolve
    // again: the factory's lock, the key of the id and the lookup of the
    // loaded resource. Made stale in batches outside the timing; the
    // "per_resolve" counter is the time of one resolve.
    void resource_ptr_get_re_resolving(benchmark::State& state)
    {
        installed_factory installed;
        const velk::resource_id id("ship");
        std::vector<velk::resource_ptr<sample_resource>> stale(1024);
        for (auto _ : state)
        {
            state.PauseTiming();
            for (velk::resource_ptr<sample_resource>& ptr : stale)
            {
                ptr.set_id(id);
            }
            state.ResumeTiming();
            for (const velk::resource_ptr<sample_resource>& ptr : stale)
            {
                benchmark::DoNotOptimize(ptr.get());
            }
        }
        state.counters["per_resolve"] = benchmark::Counter(static_cast<double>(state.iterations() * stale.size()),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    BENCHMARK(resource_ptr_get_re_resolving);
} // namespace
