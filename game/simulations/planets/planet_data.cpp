#include "game/simulations/planets/planet_data.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"

namespace velk
{
    planet_data::planet_data(u64 player_data_count)
    {
        VELK_ASSERT(_player_data_array.empty());
        _player_data_array.resize(player_data_count);
    }

    void planet_data::reset_player_data(u64 player_data_count)
    {
        _player_data_array.clear();
        _player_data_array.resize(player_data_count);
    }

    void serialize(serializer& s, planet_data& data)
    {
        serialize_finite(s, "max_health_points", data.max_health_points);
        serialize_finite(s, "health_points_restore_rate", data.health_points_restore_rate);
        serialize_finite(s, "max_shield_points", data.max_shield_points);
        serialize_finite(s, "shield_points_restore_rate", data.shield_points_restore_rate);
        serialize_finite(s, "current_health_points", data.current_health_points);
        serialize_finite(s, "current_shield_points", data.current_shield_points);
        serialize(s, "is_recovering_from_bombing", data.is_recovering_from_bombing);
        serialize(s, "is_structure_plate_spin_changing", data._is_structure_plate_spin_changing);
        serialize_finite(s, "destination_structure_plate_spin", data.destination_structure_plate_spin);
    }

    u32 make_checksum(const planet_data& data)
    {
        return fletcher32_of(data.max_health_points) + fletcher32_of(data.health_points_restore_rate) +
               fletcher32_of(data.max_shield_points) + fletcher32_of(data.shield_points_restore_rate) +
               fletcher32_of(data.current_health_points) + fletcher32_of(data.current_shield_points) +
               checksum_bool(data.is_recovering_from_bombing) + checksum_bool(data._is_structure_plate_spin_changing) +
               fletcher32_of(static_cast<u64>(data._player_data_array.size())) +
               fletcher32_of(data.destination_structure_plate_spin);
    }
} // namespace velk
