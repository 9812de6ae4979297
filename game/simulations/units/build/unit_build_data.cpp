#include "game/simulations/units/build/unit_build_data.h"

namespace velk
{
    unit_build_data::unit_build_data(const unit_build_params& params)
        : _build_percentage(params.build_percentage), _is_fully_unbuilt(params.build_percentage == 0.f),
          _is_self_building(params.is_self_building), _needs_to_consume_exotics(params.needs_to_consume_exotics),
          _has_consumed_exotics(params.has_consumed_exotics)
    {
    }
} // namespace velk
