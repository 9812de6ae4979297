#include "game/simulations/units/loot/unit_loot_data.h"

#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/links/unit_links.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_component_teardown.h"

namespace velk
{
    void unit_loot_data::set_collector(unit* collector)
    {
        if (collector == _collector)
        {
            return;
        }
        clear_collector();
        _collector = collector;
        if (_collector != nullptr)
        {
            add_unit_link_change(unit_link_change_kind::add, *this_unit.get(), *_collector);
        }
    }

    void unit_loot_data::clear_collector()
    {
        if (_collector != nullptr)
        {
            add_unit_link_change(unit_link_change_kind::remove, *this_unit.get(), *_collector);
            _collector = nullptr;
        }
    }

    bool unit_loot_data::check_teardown() const
    {
        return VELK_TEARDOWN_CHECK(_collector == nullptr, "_collection_unit == nullptr");
    }

    void serialize(serializer& s, unit_loot_data& data)
    {
        serialize_entity_ptr(s, "collector_unit", data._collector);
    }

    u32 make_checksum(const unit_loot_data& data)
    {
        return checksum_entity_id(data._collector);
    }
} // namespace velk
