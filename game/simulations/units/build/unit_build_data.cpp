#include "game/simulations/units/build/unit_build_data.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
namespace velk
{
    unit_build_data::unit_build_data(const unit_build_params& params)
        : _build_percentage(params.build_percentage), _is_fully_unbuilt(params.build_percentage == 0.f),
          _is_self_building(params.is_self_building), _needs_to_consume_exotics(params.needs_to_consume_exotics),
          _has_consumed_exotics(params.has_consumed_exotics)
    {
    }

    void serialize(serializer& s, unit_build_data& data)
    {
        serialize_finite(s, "build_percentage", data._build_percentage);
        serialize(s, "is_fully_unbuilt", data._is_fully_unbuilt);
        serialize(s, "is_self_building", data._is_self_building);
        serialize(s, "needs_to_consume_exotics", data._needs_to_consume_exotics);
        serialize(s, "has_consumed_exotics", data._has_consumed_exotics);
    }

    u32 make_checksum(const unit_build_data& data)
    {
        return checksum_bool(data._is_self_building) + fletcher32_of(data._build_percentage) +
               checksum_bool(data._needs_to_consume_exotics) + checksum_bool(data._has_consumed_exotics) +
               checksum_bool(data._is_fully_unbuilt);
    }
} // namespace velk
