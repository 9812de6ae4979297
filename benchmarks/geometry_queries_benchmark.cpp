// The geometric queries that the simulation makes for every unit on every
// tick: a line or ray against a sphere or circle, and a point against a
// polygonal area. Reported as calls per second.

#include "engine/math/intersections.h"
#include "engine/math/polygon.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
    using velk::f32;

    constexpr std::size_t query_count = 1024;

    // A fixed sequence of values in [-1, 1), so that every run measures the same queries.
    class value_sequence
    {
      public:
        f32 next()
        {
            _state = _state * 6364136223846793005ull + 1442695040888963407ull;
            return static_cast<f32>(static_cast<double>(_state >> 40) / static_cast<double>(1ull << 23)) - 1.f;
        }

      private:
        velk::u64 _state = 12345;
    };

    void set_calls_per_second(benchmark::State& state)
    {
        state.counters["calls_per_second"] =
            benchmark::Counter(static_cast<double>(state.iterations() * query_count), benchmark::Counter::kIsRate);
    }

    void line_against_sphere(benchmark::State& state)
    {
        struct line
        {
            velk::float3 origin;
            velk::float3 direction;
        };
        value_sequence values;
        std::vector<line> lines(query_count);
        for (line& l : lines)
        {
            l.origin = {values.next() * 100.f, values.next() * 100.f, values.next() * 100.f};
            l.direction = {values.next(), values.next(), values.next()};
        }
        const velk::float3 center{5.f, -3.f, 8.f};
        for (auto _ : state)
        {
            for (const line& l : lines)
            {
                benchmark::DoNotOptimize(
                    velk::intersect_line_sphere(center, 40.f, l.origin, l.direction, dot(l.direction, l.direction)));
            }
        }
        set_calls_per_second(state);
    }

    void ray_against_circle(benchmark::State& state)
    {
        value_sequence values;
        std::vector<velk::float2> origins(query_count);
        std::vector<velk::float2> directions(query_count);
        for (std::size_t i = 0; i < query_count; ++i)
        {
            origins[i] = {values.next() * 100.f, values.next() * 100.f};
            directions[i] = {values.next(), values.next()};
        }
        const velk::float2 center{5.f, -3.f};
        for (auto _ : state)
        {
            for (std::size_t i = 0; i < query_count; ++i)
            {
                benchmark::DoNotOptimize(velk::intersect_ray_circle(center, 40.f, origins[i], directions[i]));
            }
        }
        set_calls_per_second(state);
    }

    // A clockwise polygon of the given vertex count around the origin,
    // its radius wavering so that it is not convex.
    velk::polygon make_area(std::size_t vertex_count)
    {
        velk::polygon area;
        for (std::size_t i = 0; i < vertex_count; ++i)
        {
            const f32 angle = -6.2831855f * static_cast<f32>(i) / static_cast<f32>(vertex_count);
            const f32 radius = i % 2 == 0 ? 100.f : 70.f;
            area.vertices.push_back({radius * std::cos(angle), radius * std::sin(angle)});
        }
        return area;
    }

    void point_in_polygon(benchmark::State& state)
    {
        const velk::polygon area = make_area(static_cast<std::size_t>(state.range(0)));
        value_sequence values;
        std::vector<velk::float2> points(query_count);
        for (velk::float2& p : points)
        {
            p = {values.next() * 120.f, values.next() * 120.f};
        }
        for (auto _ : state)
        {
            for (const velk::float2& p : points)
            {
                benchmark::DoNotOptimize(area.contains_point(p));
            }
        }
        set_calls_per_second(state);
    }
} // namespace

BENCHMARK(line_against_sphere);
BENCHMARK(ray_against_circle);
BENCHMARK(point_in_polygon)->Arg(8)->Arg(32)->Arg(128);
