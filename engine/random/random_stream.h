#pragma once

#include "engine/math/float2.h"
#include "engine/math/float3.h"
#include "engine/math/float3x3.h"
#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <bit>
#include <exception>
#include <iterator>
#include <limits>

namespace velk
{
    class serializer;

    // The deterministic random generator of the simulation and of everything
    // that must give the same result on every computer of a lockstep game
    // (xoshiro256+). Every draw is a pure function of the state, so the
    // arithmetic of each draw, float rounding included, is part of the
    // lockstep contract. A plain value: a copy continues the same sequence.
    // Not thread-safe: one thread at a time.
    struct random_stream
    {
        // The seed the stream was made from; kept for the checksum and saved
        // games, never read by the draws.
        u64 seed_value = 0;
        // The generator state.
        u64 s0 = 0;
        u64 s1 = 0;
        u64 s2 = 0;
        u64 s3 = 0;

        // All zero: not valid until seeded.
        random_stream() = default;
        explicit random_stream(u64 seed);

        friend bool operator==(const random_stream&, const random_stream&) = default;

        // Keeps the seed and sets the state from it, then runs 16 steps so that
        // small seeds spread over the whole state.
        void seed(u64 seed);

        // True when any state word is nonzero.
        bool is_valid() const;

        // One generator step: its raw 64-bit output.
        u64 next_raw()
        {
            const u64 result = s0 + s3;
            const u64 t = s1 << 17;
            s2 ^= s0;
            s3 ^= s1;
            s1 ^= s2;
            s0 ^= s3;
            s2 ^= t;
            s3 = (s3 << 45) | (s3 >> 19); // rotated left by 45
            return result;
        }

        // The unit draws of a step result: its top 52 bits as the mantissa of
        // a double in [1, 2), minus 1, and that rounded to the nearest float
        // (values from 1 - 2^-25 up give exactly 1).
        static f64 to_unit_double(u64 step_result)
        {
            return std::bit_cast<f64>((step_result >> 12) | 0x3FF0000000000000ull) - 1.0;
        }
        static f32 to_unit_float(u64 step_result) { return static_cast<f32>(to_unit_double(step_result)); }

        // A float in [min_v, max_v]: (max_v - min_v) * u + min_v in single
        // precision, u being the step's unit float in [0, 1].
        f32 next_float(f32 min_v, f32 max_v)
        {
            VELK_ASSERT(max_v >= min_v);
            return (max_v - min_v) * to_unit_float(next_raw()) + min_v;
        }

        // The same in double precision with the step's unit double in [0, 1).
        f64 next_double(f64 min_v, f64 max_v)
        {
            VELK_ASSERT(max_v >= min_v);
            return (max_v - min_v) * to_unit_double(next_raw()) + min_v;
        }

        // An integer in [min_v, max_v], both included, mapped from the step's
        // unit float in single precision (not exactly uniform for large
        // ranges, and the full 64-bit range always gives min_v: both are part
        // of the contract).
        u64 next_integer(u64 min_v, u64 max_v);
        i32 next_i32(i32 min_v, i32 max_v);

        // An index in [0, range_size - 1].
        template <typename RangeSizeT> RangeSizeT next_index(RangeSizeT range_size)
        {
            VELK_ASSERT(range_size > 0);
            VELK_ASSERT(range_size < std::numeric_limits<RangeSizeT>::max());
            return static_cast<RangeSizeT>(next_integer(0, static_cast<u64>(range_size - 1)));
        }

        // The element at a drawn index of a non-empty collection.
        template <typename Collection> decltype(auto) pick(Collection& collection)
        {
            check_not_empty(collection);
            auto it = std::begin(collection);
            std::advance(it, next_index(std::size(collection)));
            return *it;
        }

        // The first element whose running sum of weights (in order, single
        // precision, from 0) is strictly greater than a draw in [0,
        // total_weight]; the last element when none is. One step.
        template <typename Collection, typename WeightOf>
        decltype(auto) pick_weighted(Collection& collection, f32 total_weight, WeightOf&& weight_of)
        {
            check_not_empty(collection);
            const f32 r = next_float(0.f, total_weight);
            f32 running_sum = 0.f;
            auto last = std::begin(collection);
            for (auto it = std::begin(collection); it != std::end(collection); ++it)
            {
                running_sum += weight_of(*it);
                if (running_sum > r)
                {
                    return *it;
                }
                last = it;
            }
            return *last;
        }

        // True with the given probability. 1 or more and anything not above 0
        // (NaN included) answer without a step.
        bool roll_chance(f32 probability)
        {
            if (probability >= 1.f)
            {
                return true;
            }
            if (!(probability > 0.f))
            {
                return false;
            }
            return probability > to_unit_float(next_raw());
        }

        // A unit 2D direction from two draws in [-1, 1]; (1, 0) when their
        // length is not above 0.0001.
        float2 next_unit_float2();

        // A unit 3D direction from three draws in [-1, 1]; (1, 0, 0) when their
        // length is not above 1e-6.
        float3 next_unit_float3();

        // A rotation by an angle drawn in the range (min_value, max_value), of
        // a drawn sign, about a drawn axis. Five steps.
        template <typename AngleRange> float3x3 next_rotation(const AngleRange& angle_range)
        {
            return next_rotation_between(angle_range.min_value, angle_range.max_value);
        }

        // Reads or writes "seed_value", "s0", "s1", "s2" and "s3", in that
        // order, as unsigned 64-bit values: a restored stream continues
        // exactly where it stopped.
        void serialize(serializer& s);

        // The sum of fletcher32 over the five words. It enters the
        // simulation's sync checksum.
        u32 get_checksum() const;

      private:
        template <typename Collection> static void check_not_empty(const Collection& collection)
        {
            if (!VELK_CHECK(!collection.empty()))
            {
                std::terminate(); // there is no element to give
            }
        }

        float3x3 next_rotation_between(f32 min_angle, f32 max_angle);
    };

    // The record form of random_stream::serialize.
    void serialize(serializer& s, random_stream& stream);

    // The frame turned by two drawn angles in [-|max_angle|, |max_angle|]: the
    // first about the frame's second row, then the second about its first
    // row, with sines and cosines from scalar_sin_cos. A zero-length row
    // gives NaN entries.
    float3x3 make_random_rotation_about_axes(random_stream& stream, const float3x3& frame, f32 max_angle);
} // namespace velk
