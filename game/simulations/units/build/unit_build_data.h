#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;

    // How a unit is to be built: given in its create params.
    struct unit_build_params
    {
        // In [0, 1].
        f32 build_percentage = 1.f;
        bool is_self_building = false;
        bool needs_to_consume_exotics = false;
        bool has_consumed_exotics = false;
    };

    // The component of a unit under construction or that can be built.
    // Progress and exotic reservations come with the unit components.
    class unit_build_data
    {
      public:
        explicit unit_build_data(const unit_build_params& params = {});

        f32 get_build_percentage() const { return _build_percentage; }
        bool is_fully_unbuilt() const { return _is_fully_unbuilt; }
        bool is_self_building() const { return _is_self_building; }
        bool has_consumed_exotics() const { return _has_consumed_exotics; }
        bool is_unbuilt() const { return _build_percentage < 1.f; }

        // Waits for its exotic price until it has consumed it.
        bool is_waiting_for_exotics() const;
        // The build prerequisites are met (by the owner's research; always
        // for no owner, an NPC or a special operation unit), no exotics are
        // awaited and the unit lives. The permission to progress comes with
        // the unit permissions; until then the check is left out.
        bool can_update_build_progress(bool check_permission) const;
        // 1 with the owner's instant build option or no positive time, else
        // the step over the time.
        f32 get_percentage_delta(f32 build_time, f32 time_step) const;
        // Advances an unbuilt unit by the delta when it may progress; true
        // when this step finished it (the percentage is then exactly 1).
        bool try_update_building_with_percentage_delta(simulation& simulation, f32 interval, f32 delta,
                                                       bool check_permission);

        void try_reserve_exotics() {}
        // Advances a self-building unit; true once it is finished.
        bool update_self_building(simulation&, f32) { return false; }

        this_unit_ptr this_unit;

        // "build_percentage", "is_fully_unbuilt", "is_self_building",
        // "needs_to_consume_exotics", "has_consumed_exotics".
        friend void serialize(serializer& s, unit_build_data& data);
        // b(self building) + F(build percentage) + b(needs to consume
        // exotics) + b(has consumed exotics) + b(fully unbuilt).
        friend u32 make_checksum(const unit_build_data& data);

      private:
        f32 _build_percentage;
        bool _is_fully_unbuilt;
        bool _is_self_building;
        bool _needs_to_consume_exotics;
        bool _has_consumed_exotics;
    };

    void serialize(serializer& s, unit_build_data& data);
    u32 make_checksum(const unit_build_data& data);
} // namespace velk
