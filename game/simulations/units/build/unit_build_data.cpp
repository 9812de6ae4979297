#include "game/simulations/units/build/unit_build_data.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_option.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    unit_build_data::unit_build_data(const unit_build_params& params)
        : _build_percentage(params.build_percentage), _is_fully_unbuilt(params.build_percentage == 0.f),
          _is_self_building(params.is_self_building), _needs_to_consume_exotics(params.needs_to_consume_exotics),
          _has_consumed_exotics(params.has_consumed_exotics)
    {
    }

    bool unit_build_data::is_waiting_for_exotics() const
    {
        const unit* const owner_unit = this_unit.get();
        const unit_build_definition* build =
            owner_unit != nullptr ? owner_unit->get_definition()->build.get() : nullptr;
        return _needs_to_consume_exotics && build != nullptr && !build->exotic_price.empty() && !_has_consumed_exotics;
    }

    bool unit_build_data::can_update_build_progress(bool check_permission) const
    {
        (void)check_permission;
        VELK_ASSERT(is_unbuilt());
        const unit* const owner_unit = this_unit.get();
        if (owner_unit == nullptr)
        {
            return false;
        }
        const unit_build_definition* build = owner_unit->get_definition()->build.get();
        const player* owner = owner_unit->get_owner_player();
        const bool ignores_prerequisites =
            owner == nullptr || owner->is_npc() || owner_unit->is_special_operation_unit();
        if (!ignores_prerequisites && build != nullptr && !build->prerequisites.empty() &&
            !owner->research.get_research_prerequisites_status(build->prerequisites).is_ok())
        {
            return false;
        }
        return !is_waiting_for_exotics() && !owner_unit->get_health().is_dead();
    }

    f32 unit_build_data::get_percentage_delta(f32 build_time, f32 time_step) const
    {
        const unit* const owner_unit = this_unit.get();
        const player* owner = owner_unit != nullptr ? owner_unit->get_owner_player() : nullptr;
        if (owner != nullptr && owner->options.is_enabled(player_option::instant_build))
        {
            return 1.f;
        }
        return build_time > 0.f ? time_step / build_time : 1.f;
    }

    bool unit_build_data::try_update_building_with_percentage_delta(simulation&, f32, f32 delta, bool check_permission)
    {
        VELK_ASSERT(is_unbuilt());
        if (!is_unbuilt() || !can_update_build_progress(check_permission))
        {
            return false;
        }
        _build_percentage += delta;
        if (_build_percentage >= 1.f)
        {
            _build_percentage = 1.f;
        }
        if (_is_fully_unbuilt && _build_percentage > 0.f)
        {
            _is_fully_unbuilt = false;
        }
        return _build_percentage >= 1.f;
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
