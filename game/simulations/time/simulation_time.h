#pragma once

#include "game/simulations/time/simulation_tick.h"

#include <optional>

namespace velk
{
    class serializer;

    // Where the clock reads "now" in nanoseconds; the monotonic clock unless
    // a test sets its own.
    using monotonic_clock_function = i64 (*)();

    // The simulation's clock: the current tick and the simulated time derived
    // from it, so that two peers at the same tick agree on the time to the
    // last bit. The simulated time is always recomputed from the tick count,
    // never accumulated.
    class simulation_time
    {
      public:
        simulation_time();
        // The clock must have been reset (the simulation's teardown).
        ~simulation_time();

        simulation_time(const simulation_time&) = delete;
        simulation_time& operator=(const simulation_time&) = delete;

        // No tick until the simulation is set up or loaded.
        simulation_tick get_current_tick() const { return _current_tick; }

        // Seconds: the tick count times 10 ms.
        f64 get_current_time() const { return _current_time; }

        // Starts the clock at the given tick; it must not be running yet.
        void set_current_tick(simulation_tick tick);

        // One tick on: the current tick (which must have a value) grows by
        // one, the time follows it, and the moment of the advance is kept.
        void advance_tick();

        // The monotonic-clock time of the last advance in this process, in
        // nanoseconds; none before the first.
        std::optional<i64> get_last_tick_wall_clock_nanoseconds() const { return _last_tick_wall_clock; }

        // How far simulated time has moved on since the last advance at the
        // time scale, for placing things between two ticks: the whole
        // milliseconds since the advance x 0.001 x the scale, at most one
        // tick (0.01). 0 before the first advance in this process.
        f64 get_tick_step_seconds(f32 time_scale) const;

        // The clock "now" is read from; the monotonic clock by default.
        void set_monotonic_clock(monotonic_clock_function clock) { _clock = clock; }

        // Back to no tick and time 0.
        void reset();

        // Seconds of a tick: float64(tick x 10) x 0.001, the product taken in
        // 64-bit integers.
        static f64 get_tick_seconds(simulation_tick tick);

        // The clock in the simulation's state: an object of only
        // "current_tick"; reading sets the tick and its time (a tick without
        // a value is a reader error), never the wall-clock moment.
        friend void serialize(serializer& s, simulation_time& time);

      private:
        monotonic_clock_function _clock;
        simulation_tick _current_tick;
        f64 _current_time = 0.0;
        std::optional<i64> _last_tick_wall_clock;
    };

    // The simulated seconds from one tick to a later one: (to - from) x 10
    // ms. Both ticks must have values and to must not be before from.
    f32 get_seconds_between_ticks(simulation_tick from, simulation_tick to);
} // namespace velk
