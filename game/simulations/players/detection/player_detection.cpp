#include "game/simulations/players/detection/player_detection.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/unit.h"

#include <algorithm>

namespace velk
{
    void player_detection::reveal_npc(simulation&, const player& npc)
    {
        const unit* planet = npc.npc_state.initial_home_planet;
        unit* well = planet != nullptr ? planet->get_current_gravity_well() : nullptr;
        if (well != nullptr && std::find(_gravity_wells.begin(), _gravity_wells.end(), well) == _gravity_wells.end())
        {
            _gravity_wells.push_back(well);
        }
    }

    void serialize(serializer& s, player_detection& detection)
    {
        serialize_entity_ptr_vector(s, "gravity_wells", detection._gravity_wells);
        serialize_raw_id(s, "change_counter", detection.change_counter);
    }

    u32 make_checksum(const player_detection& detection)
    {
        return checksum_entity_ids(detection._gravity_wells) + detection.change_counter.raw_value();
    }
} // namespace velk
