// Loading every definition of a generated folder of 5,000 definition files
// through the definition factories, as JSON text and as binary twins.

#include "engine/resources/resource_system.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/entity_definition_factories.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

namespace velk
{
    namespace
    {
        constexpr int definition_count = 5000;

        // Two installations of the same flight patterns: one of text files
        // only, one where every text file has its binary twin beside it (the
        // twin is the one read).
        class generated_data
        {
          public:
            generated_data()
            {
                std::string pattern = (std::filesystem::temp_directory_path() / "velk_bench_XXXXXX").string();
                if (::mkdtemp(pattern.data()) == nullptr)
                {
                    std::abort();
                }
                _root = pattern;
                write_folder(_root / "text", false);
                write_folder(_root / "binary", true);
            }
            ~generated_data()
            {
                std::error_code error;
                std::filesystem::remove_all(_root, error);
            }

            std::filesystem::path folder(bool binary) const { return _root / (binary ? "binary" : "text"); }

          private:
            void write_folder(const std::filesystem::path& folder, bool binary)
            {
                const std::filesystem::path entities = folder / "entities";
                std::filesystem::create_directories(entities);
                std::string manifest = "{\"ids\": [";
                for (int i = 0; i < definition_count; ++i)
                {
                    manifest += fmt::format("{}\"pattern_{}\"", i == 0 ? "" : ", ", i);
                }
                manifest += "]}";
                std::ofstream(entities / "flight_pattern.entity_manifest") << manifest;
                // The other types have nothing to load (a missing manifest is alerted).
                for (u32 type = 0; type < static_cast<u32>(entity_type::count); ++type)
                {
                    if (static_cast<entity_type>(type) != entity_type::flight_pattern)
                    {
                        std::ofstream(entities / fmt::format("{}.entity_manifest",
                                                             entity_type_to_string(static_cast<entity_type>(type))))
                            << "{\"ids\": []}";
                    }
                }

                resource_system resources(nullptr);
                resources.set_providers({resource_provider(folder, resource_provider_type::base_folder)});
                entity_definition_factories factories(resources, nullptr, nullptr);
                for (int i = 0; i < definition_count; ++i)
                {
                    const std::string id = fmt::format("pattern_{}", i);
                    flight_pattern_definition pattern(resource_id(id), {});
                    for (int s = 0; s < 4; ++s)
                    {
                        flight_pattern_movement segment;
                        segment.forward = {static_cast<f32>(i % 7), 0.f, 1.f};
                        segment.up = {0.f, 1.f, 0.f};
                        segment.linear_direction = {0.f, static_cast<f32>(s), 1.f};
                        segment.stop_at_goal = s == 3;
                        if (s == 1)
                        {
                            segment.move_limits_scalars.emplace();
                            segment.move_limits_scalars->max_linear_speed_scalar = 1.5f;
                        }
                        pattern.segments.push_back(segment);
                    }
                    factories.flight_pattern.save_definition(pattern, entities / (id + ".flight_pattern"));
                    if (binary)
                    {
                        factories.flight_pattern.save_definition(pattern, entities / (id + ".flight_pattern_bin"));
                    }
                }
            }

            std::filesystem::path _root;
        };

        const generated_data& get_generated_data()
        {
            static const generated_data data;
            return data;
        }

        void load_definitions(benchmark::State& state, bool binary)
        {
            const std::filesystem::path folder = get_generated_data().folder(binary);
            resource_system resources(nullptr);
            resources.set_providers({resource_provider(folder, resource_provider_type::base_folder)});
            entity_definition_factories factories(resources, nullptr, nullptr);
            for (auto _ : state)
            {
                factories.load_all();
                if (factories.flight_pattern.get_entity_definition_count() != definition_count)
                {
                    state.SkipWithError("not every definition loaded");
                }
                const std::filesystem::path loaded_extension =
                    factories.flight_pattern.get_definition(resource_id("pattern_0")).get_address().path.extension();
                if (loaded_extension != (binary ? ".flight_pattern_bin" : ".flight_pattern"))
                {
                    state.SkipWithError("the definitions came from the wrong files");
                }
                benchmark::DoNotOptimize(factories.get_checksum());
                factories.unload_all();
            }
            state.counters["files_per_second"] = benchmark::Counter(
                static_cast<double>(state.iterations()) * definition_count, benchmark::Counter::kIsRate);
        }

        void entity_definitions_from_text(benchmark::State& state)
        {
            load_definitions(state, false);
        }

        void entity_definitions_from_binary_twins(benchmark::State& state)
        {
            load_definitions(state, true);
        }
    } // namespace

    BENCHMARK(entity_definitions_from_text)->Unit(benchmark::kMillisecond);
    BENCHMARK(entity_definitions_from_binary_twins)->Unit(benchmark::kMillisecond);
} // namespace velk
