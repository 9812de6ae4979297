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
