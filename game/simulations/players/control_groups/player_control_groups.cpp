#include "game/simulations/players/control_groups/player_control_groups.h"

#include "engine/collections/collection_functions.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    player_control_groups::~player_control_groups()
    {
        for (const group& each : _groups)
        {
            VELK_ASSERT(each.units.empty());
        }
    }

    void player_control_groups::apply_change(simulation& simulation, named_integral<u64> group_index,
                                             const std::vector<entity_id>& unit_ids)
    {
        if (!group_index.has_value() || group_index.value() >= player_control_group_count)
        {
            return;
        }
        std::vector<unit*>& units = _groups[group_index.value()].units;
        for (unit* member : units)
        {
            add_player_link_change(unit_link_change_kind::remove, *_this_player, *member);
        }
        units.clear();
        for (const entity_id id : unit_ids)
        {
            unit* member = simulation.get_units().find_unit(id);
            if (member != nullptr && !contains(units, member))
            {
                units.push_back(member);
                add_player_link_change(unit_link_change_kind::add, *_this_player, *member);
            }
        }
    }

    void player_control_groups::remove_unit(simulation&, unit& lost)
    {
        for (group& each : _groups)
        {
            if (try_remove_value(each.units, &lost))
            {
                add_player_link_change(unit_link_change_kind::remove, *_this_player, lost);
            }
        }
    }

    void player_control_groups::relink_loaded_units()
    {
        for (group& each : _groups)
        {
            for (unit* member : each.units)
            {
                add_player_link_change(unit_link_change_kind::add, *_this_player, *member);
            }
        }
    }

    void serialize(serializer& s, player_control_groups::group& group)
    {
        serialize_entity_ptr_vector(s, "units", group.units);
    }

    void serialize(serializer& s, player_control_groups& groups)
    {
        serialize(s, "groups", groups._groups);
    }

    void player_control_groups::clear()
    {
        for (group& each : _groups)
        {
            each.units.clear();
        }
    }

    u32 player_control_groups::make_checksum() const
    {
        return make_list_checksum(_groups, [](const group& each) { return checksum_entity_ids(each.units); });
    }
} // namespace velk
