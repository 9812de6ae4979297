#include "game/simulations/units/loot/unit_loot_data.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_object.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/units/links/unit_links.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_component_teardown.h"
#include "game/uniforms/text_checksum.h"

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

    void serialize(serializer& s, loot_contents& contents)
    {
        serialize_enum_by_value(s, "loot_type", contents.loot_type);
        serialize(s, "level", contents.level);
        begin_object(s, "assets");
        serialize(s, contents.assets);
        end_object(s);
        serialize_exotic_counts(s, "exotics", contents.exotics);
        serialize_finite(s, "experience_given", contents.experience_given);
        serialize_resource_ptr(s, "artifact", contents.artifact);
    }

    u32 make_checksum(const loot_contents& contents)
    {
        u32 checksum = static_cast<u32>(contents.loot_type) + contents.level +
                       make_checksum_asset_values(contents.assets) + make_checksum_exotic_counts(contents.exotics) +
                       fletcher32_of(contents.experience_given);
        if (!contents.artifact.get_id().empty())
        {
            checksum += make_text_checksum(contents.artifact.get_id().get_text());
        }
        return checksum;
    }

    bool unit_loot_data::check_teardown() const
    {
        return VELK_TEARDOWN_CHECK(_collector == nullptr, "_collection_unit == nullptr");
    }

    void serialize(serializer& s, unit_loot_data& data)
    {
        begin_object(s, "create_params");
        serialize(s, data._params);
        end_object(s);
        serialize_entity_ptr(s, "collector_unit", data._collector);
    }

    u32 make_checksum(const unit_loot_data& data)
    {
        return make_checksum(data._params) + checksum_entity_id(data._collector);
    }
} // namespace velk
