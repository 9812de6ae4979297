#include "game/simulations/units/health/unit_health.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit.h"
namespace velk
{
    bool unit_health::try_make_dead(simulation& simulation, const unit_death_context&)
    {
        if (_is_dead)
        {
            return false;
        }
        _is_dead = true;
        _death_tick = simulation.get_current_tick();
        if (this_unit && this_unit->get_owner_player() != nullptr)
        {
            this_unit->get_owner_player()->on_unit_made_dead(simulation, *this_unit.get());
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
