#include "game/simulations/players/garrisons/player_planet_garrison_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        // The largest count a garrison's list takes when read.
        constexpr u64 player_planet_garrison_max_deliverable_count = 4294967295;
    } // namespace

    void serialize(serializer& s, player_planet_garrison_data& garrison)
    {
        serialize_unit_factory_deliverables(s, "unit_factory_deliverables", garrison.unit_factory_deliverables, {},
                                            player_planet_garrison_max_deliverable_count);
        if (s.is_reading() &&
            std::any_of(
                garrison.unit_factory_deliverables.begin(), garrison.unit_factory_deliverables.end(),
                [](const unit_factory_deliverable_progress& each) { return !each.last_update_tick.has_value(); }))
        {
            s.get_reader().add_error("garrison deliverable without its last update tick");
            garrison.unit_factory_deliverables.clear();
        }
    }

    u32 make_checksum(const player_planet_garrison_data& garrison)
    {
        return make_list_checksum(garrison.unit_factory_deliverables,
                                  [](const unit_factory_deliverable_progress& each) {
                                      u32 checksum = 0;
                                      return make_checksum_unit_factory_deliverable_progress(checksum, each);
                                  });
    }
} // namespace velk
