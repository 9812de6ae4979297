#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    class unit_physics_data_manager;

    // How far the client is through the current physics step in real time,
    // for drawing units between the step's two transforms. Time spent paused
    // within a step does not count. Never saved.
    class unit_physics_real_time_elapsed_generator
    {
      public:
        // From the manager's last step and the monotonic clock; the time
        // scale is the game speed (positive), held for one physics step.
        void update(const unit_physics_data_manager& manager, f32 time_scale, bool is_paused);
        // The same with the clock's reading given.
        void update(const unit_physics_data_manager& manager, f32 time_scale, bool is_paused, i64 now_nanoseconds);

        // Seconds into the step (at most the step's 0.1 s) and that as a
        // fraction of the step.
        f32 get_elapsed_time() const { return _elapsed_time; }
        f32 get_elapsed_fraction() const { return _elapsed_fraction; }
        bool is_set() const { return _is_set; }

      private:
        simulation_tick _time_scale_tick;
        f32 _time_scale = 1.f;
        simulation_tick _paused_tick;
        f64 _paused_elapsed_time = 0.0;
        f64 _pause_start_elapsed_time = 0.0;
        f64 _fraction = 0.0;
        simulation_tick _last_tick;
        f32 _elapsed_time = 0.f;
        f32 _elapsed_fraction = 0.f;
        bool _is_set = false;
    };
} // namespace velk
