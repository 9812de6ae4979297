#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

// Filling records from a large definition-like text through the JSON reader,
// against RapidJSON's bare DOM parse of the same text.
namespace velk
{
    namespace
    {
        enum class hull_class : u32
        {
            corvette,
            frigate,
            cruiser,
            capital_ship,
            count,
        };

        std::string_view to_string(hull_class value)
        {
            constexpr std::string_view names[] = {"corvette", "frigate", "cruiser", "capital_ship", "???"};
            return names[std::min<u32>(static_cast<u32>(value), 4)];
        }

        struct json_benchmark_weapon_definition
        {
            std::string name;
            f32 damage = 0;
            f32 range = 0;
            f32 cooldown = 1;
            i32 burst_count = 1;
            hull_class preferred_target = hull_class::corvette;
            std::array<f32, 3> offset{};
            std::vector<std::string> tags;
        };

        void serialize(serializer& s, json_benchmark_weapon_definition& r)
        {
            serialize(s, "name", r.name);
            serialize(s, "damage", r.damage);
            serialize(s, "range", r.range);
            serialize_float_with_default(s, "cooldown", r.cooldown, 1.0f);
            serialize_i32_with_default(s, "burst_count", r.burst_count, 1);
            serialize(s, "preferred_target", r.preferred_target);
            serialize(s, "offset", r.offset, true);
            serialize(s, "tags", r.tags);
        }

        struct json_benchmark_unit_definition
        {
            std::string id;
            hull_class hull = hull_class::corvette;
            f32 max_hull_points = 0;
            f32 max_armor_points = 0;
            f32 max_speed = 0;
            f32 acceleration = 0;
            f32 turn_rate = 0;
            i32 credits_cost = 0;
            i32 metal_cost = 0;
            i32 crystal_cost = 0;
            u32 supply = 0;
            u64 build_time = 0;
            bool can_colonize = false;
            bool is_capital = false;
            std::optional<f32> shield_points;
            std::vector<json_benchmark_weapon_definition> weapons;
            std::vector<u64> research_prerequisites;
        };

        void serialize(serializer& s, json_benchmark_unit_definition& r)
        {
            serialize(s, "id", r.id);
            serialize(s, "hull", r.hull);
            serialize(s, "max_hull_points", r.max_hull_points);
            serialize(s, "max_armor_points", r.max_armor_points);
            serialize(s, "max_speed", r.max_speed);
            serialize(s, "acceleration", r.acceleration);
            serialize(s, "turn_rate", r.turn_rate);
            serialize(s, "credits_cost", r.credits_cost);
            serialize(s, "metal_cost", r.metal_cost);
            serialize(s, "crystal_cost", r.crystal_cost);
            serialize(s, "supply", r.supply);
            serialize_size(s, "build_time", r.build_time);
            serialize_bool_with_default(s, "can_colonize", r.can_colonize, false);
            serialize_bool_with_default(s, "is_capital", r.is_capital, false);
            serialize_optional(s, "shield_points", r.shield_points);
            serialize_vector(s, "weapons", r.weapons, {}, 64);
            serialize(s, "research_prerequisites", r.research_prerequisites);
        }

        struct json_benchmark_definitions
        {
            std::vector<json_benchmark_unit_definition> units;
        };

        void serialize(serializer& s, json_benchmark_definitions& r)
        {
            serialize(s, "units", r.units);
        }

        // About 4 MB of text: 3000 units with three or four weapons each.
        const std::string& definition_text()
        {
            static const std::string text = [] {
                json_benchmark_definitions all;
                for (u32 i = 0; i < 3000; ++i)
                {
                    json_benchmark_unit_definition& unit = all.units.emplace_back();
                    unit.id = "unit_" + std::to_string(i);
                    unit.hull = static_cast<hull_class>(i % 4);
                    unit.max_hull_points = 1000.0f + static_cast<f32>(i) * 1.25f;
                    unit.max_armor_points = 40.5f;
                    unit.max_speed = 1200.0f / static_cast<f32>(1 + i % 7);
                    unit.acceleration = 0.1f * static_cast<f32>(i % 9);
                    unit.turn_rate = 35.0f;
                    unit.credits_cost = static_cast<i32>(100 + i);
                    unit.metal_cost = 50;
                    unit.crystal_cost = static_cast<i32>(i % 30);
                    unit.supply = 4;
                    unit.build_time = 30 + i % 60;
                    unit.can_colonize = i % 5 == 0;
                    if (i % 3 == 0)
                    {
                        unit.shield_points = 250.0f;
                    }
                    for (u32 w = 0; w < 3 + i % 2; ++w)
                    {
                        json_benchmark_weapon_definition& weapon = unit.weapons.emplace_back();
                        weapon.name = "weapon_" + std::to_string(w);
                        weapon.damage = 12.5f + static_cast<f32>(w);
                        weapon.range = 5000.0f;
                        weapon.cooldown = w == 0 ? 1.0f : 2.5f;
                        weapon.preferred_target = static_cast<hull_class>(w % 4);
                        weapon.offset = {0.5f * static_cast<f32>(w), 0.0f, -12.0f};
                        weapon.tags = {"kinetic", "turret"};
                    }
                    unit.research_prerequisites = {i, i + 1};
                }
                json_string_writer writer;
                serialize(writer.get_serializer(), "definitions", all);
                return writer.get_string();
            }();
            return text;
        }

        void json_reader_fill_records(benchmark::State& state)
        {
            const std::string& text = definition_text();
            for (auto _ : state)
            {
                json_reader reader(text, "definitions.json", true);
                json_benchmark_definitions all;
                {
                    serializer s(reader);
                    serialize(s, "definitions", all);
                }
                reader.report_errors();
                if (reader.get_error_count() != 0 || all.units.size() != 3000)
                {
                    state.SkipWithError("the records did not read back");
                }
                benchmark::DoNotOptimize(all);
            }
            state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
        }
        BENCHMARK(json_reader_fill_records)->Unit(benchmark::kMillisecond);

        void rapidjson_dom_parse(benchmark::State& state)
        {
            const std::string& text = definition_text();
            for (auto _ : state)
            {
                rapidjson::Document document;
                document.Parse(text.data(), text.size());
                if (document.HasParseError())
                {
                    state.SkipWithError("the text did not parse");
                }
                benchmark::DoNotOptimize(document);
            }
            state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
        }
        BENCHMARK(rapidjson_dom_parse)->Unit(benchmark::kMillisecond);
    } // namespace
} // namespace velk
