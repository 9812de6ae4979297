#include "game/simulations/units/health/unit_health.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/debris/unit_debris_definition.h"
#include "game/simulations/units/health/unit_health_definition.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    namespace
    {
        f64 unit_health_get_death_seconds(simulation_tick death_tick)
        {
            return static_cast<f64>(death_tick.raw_value() * 10ull) * 0.001;
        }
    } // namespace

    f64 unit_health::get_release_time() const
    {
        VELK_ASSERT(_is_dead);
        const unit_health_definition* health = this_unit->get_definition()->health.get();
        const f32 delay = health != nullptr ? health->release_time_after_death : 0.f;
        return unit_health_get_death_seconds(_death_tick) + static_cast<f64>(delay);
    }

    f64 unit_health::get_spawn_debris_time() const
    {
        VELK_ASSERT(_is_dead);
        const spawn_debris_definition* debris = this_unit->get_definition()->spawn_debris.get();
        const f32 delay = debris != nullptr ? debris->spawn_debris_time : 0.f;
        return unit_health_get_death_seconds(_death_tick) + static_cast<f64>(delay);
    }

    bool unit_health::try_make_dead(simulation& simulation, const unit_death_context& context)
    {
        if (_is_dead)
        {
            return false;
        }
        _is_dead = true;
        _death_tick = simulation.get_current_tick();
        if (this_unit)
        {
            simulation.get_units().add_dead_unit(*this_unit.get(), context);
        }
        return true;
    }

    void serialize(serializer& s, unit_health& health)
    {
        serialize_with_default(s, "scuttle_timer", health.scuttle_timer, simulation_tick());
        serialize_with_default(s, "shield_burst_restore_tick", health.shield_burst_restore_tick, simulation_tick());
        serialize_finite(s, "current_hull_points", health.current_hull_points);
        serialize_finite(s, "current_armor_points", health.current_armor_points);
        serialize_finite(s, "current_shield_points", health.current_shield_points);
        serialize_finite(s, "max_non_crippled_hull_points", health.max_non_crippled_hull_points);
        serialize_finite(s, "max_crippled_hull_points", health.max_crippled_hull_points);
        serialize_finite(s, "max_armor_points", health.max_armor_points);
        serialize_finite(s, "max_shield_points", health.max_shield_points);
        serialize(s, "ignore_player_options_with_make_dead", health.ignore_player_options_with_make_dead);
        serialize(s, "is_dead", health._is_dead);
        serialize_with_default(s, "death_tick", health._death_tick, simulation_tick());
    }

    u32 make_checksum(const unit_health& health)
    {
        return health.scuttle_timer.raw_value() + health.shield_burst_restore_tick.raw_value() +
               fletcher32_of(health.current_hull_points) + fletcher32_of(health.current_armor_points) +
               fletcher32_of(health.current_shield_points) + fletcher32_of(health.max_non_crippled_hull_points) +
               fletcher32_of(health.max_crippled_hull_points) + fletcher32_of(health.max_armor_points) +
               fletcher32_of(health.max_shield_points) + checksum_bool(health.ignore_player_options_with_make_dead) +
               checksum_bool(health._is_dead) + health._death_tick.raw_value();
    }
} // namespace velk
