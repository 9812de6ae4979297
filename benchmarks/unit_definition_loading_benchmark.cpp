// Loading 500 unit definitions of every kind the game has (ships, carriers,
// strikecraft, structures, trade ports, planets, stars, lanes, rally points,
// torpedoes) with their reference resolution and checks, as JSON text and as
// binary twins, over the game's own data.

#include "engine/resources/resource_system.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/uniforms/game_uniforms.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace velk
{
    namespace
    {
        constexpr int unit_count = 500;

        const std::vector<std::string> unit_templates = {"unit_scout",         "unit_carrier",    "unit_fighter",
                                                         "unit_factory",       "unit_trade_port", "unit_trade_ship",
                                                         "unit_planet_terran", "unit_star",       "unit_phase_lane",
                                                         "unit_rally_point",   "unit_torpedo"};

        std::atomic<int> unit_definition_benchmark_alert_count = 0;

        // The game's data with a mod folder of 500 units over it: one of text
        // files only, one of binary twins only.
        class generated_units
        {
          public:
            generated_units()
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
            ~generated_units()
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
                for (int i = 0; i < unit_count; ++i)
                {
                    manifest += fmt::format("{}\"generated_{}\"", i == 0 ? "" : ", ", i);
                }
                std::ofstream(entities / "unit.entity_manifest") << manifest << "]}";

                resource_system resources(nullptr);
                resources.set_providers(
                    {resource_provider(VELK_PROJECT_DIR "/data", resource_provider_type::base_folder)});
                game_uniforms uniforms;
                uniforms.create_registry(resources, nullptr);
                uniforms.load_all();
                entity_definition_factories factories(resources, nullptr, &uniforms);
                factories.load_all();
                for (int i = 0; i < unit_count; ++i)
                {
                    const std::string id = fmt::format("generated_{}", i);
                    const std::string& source = unit_templates[static_cast<std::size_t>(i) % unit_templates.size()];
                    unit_definition& definition = factories.unit.get_definition(resource_id(source));
                    factories.unit.save_definition(definition, entities / (id + (binary ? ".unit_bin" : ".unit")));
                }
                factories.unload_all();
            }

            std::filesystem::path _root;
        };

        const generated_units& get_generated_units()
        {
            static const generated_units units;
            return units;
        }

        void load_units(benchmark::State& state, bool binary)
        {
            get_alert_handler() = [](const char* source_path, u32 line, const char* message, const char*) {
                if (unit_definition_benchmark_alert_count++ == 0)
                {
                    fmt::print(stderr, "{}:{}: {}\n", source_path, line, message);
                }
                return error_handler_result::skip;
            };
            const generated_units& units = get_generated_units();
            resource_system resources(nullptr);
            resources.set_providers({resource_provider(VELK_PROJECT_DIR "/data", resource_provider_type::base_folder),
                                     resource_provider(units.folder(binary), resource_provider_type::mod_folder)});
            game_uniforms uniforms;
            uniforms.create_registry(resources, nullptr);
            uniforms.load_all();
            entity_definition_factories factories(resources, nullptr, &uniforms);
            for (auto _ : state)
            {
                factories.load_all();
                const std::filesystem::path loaded_extension =
                    factories.unit.get_definition(resource_id("generated_0")).get_address().path.extension();
                if (loaded_extension != (binary ? ".unit_bin" : ".unit"))
                {
                    state.SkipWithError("the definitions came from the wrong files");
                }
                benchmark::DoNotOptimize(factories.get_checksum());
                factories.unload_all();
            }
            if (unit_definition_benchmark_alert_count != 0)
            {
                state.SkipWithError("loading reported errors");
            }
            get_alert_handler() = nullptr;
            state.counters["files_per_second"] =
                benchmark::Counter(static_cast<double>(state.iterations()) * unit_count, benchmark::Counter::kIsRate);
        }

        void unit_definitions_from_text(benchmark::State& state)
        {
            load_units(state, false);
        }

        void unit_definitions_from_binary_twins(benchmark::State& state)
        {
            load_units(state, true);
        }
    } // namespace

    BENCHMARK(unit_definitions_from_text)->Unit(benchmark::kMillisecond);
    BENCHMARK(unit_definitions_from_binary_twins)->Unit(benchmark::kMillisecond);
} // namespace velk
