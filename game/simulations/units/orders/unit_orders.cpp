#include "game/simulations/units/orders/unit_orders.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <iterator>

namespace velk
{
    void unit_orders::update(simulation&, f32 time_elapsed)
    {
        VELK_ASSERT(time_elapsed > 0.f);
    }

    void unit_orders::add_order(unit_order order, add_unit_order_location location)
    {
        if (location == add_unit_order_location::front)
        {
            _orders.insert(_orders.begin(), std::move(order));
        }
        else
        {
            _orders.push_back(std::move(order));
        }
    }

    void unit_orders::clear_orders()
    {
        _orders.clear();
    }

    void unit_orders::clear_orders(simulation&, bool force)
    {
        for (auto it = _orders.rbegin(); it != _orders.rend();)
        {
            if (!force && it->source_type == unit_order_source_type::factory_launch)
            {
                ++it;
                continue;
            }
            it = std::make_reverse_iterator(_orders.erase(std::next(it).base()));
        }
    }

    void unit_orders::handle_unit_existence_lost(simulation&, const unit& lost, bool)
    {
        const entity_id lost_id = lost.get_id();
        for (auto it = _orders.rbegin(); it != _orders.rend(); ++it)
        {
            if (it->destination.unit_id == lost_id)
            {
                it->destination = {};
            }
            std::erase(it->target_ids, lost_id);
        }
    }

    void unit_orders::remove_orders_of_source(unit_order_source_type source_type)
    {
        std::erase_if(_orders, [&](const unit_order& each) { return each.source_type == source_type; });
    }

    bool unit_orders::has_order_of_source(unit_order_source_type source_type) const
    {
        return std::any_of(_orders.begin(), _orders.end(),
                           [&](const unit_order& each) { return each.source_type == source_type; });
    }

    void serialize(serializer& s, unit_orders& orders)
    {
        serialize(s, "recovery_position", orders.recovery_position);
        serialize_vector(s, "orders", orders._orders);
    }

    u32 make_checksum(const unit_orders& orders)
    {
        const gravity_well_position& recovery = orders.recovery_position;
        return checksum_entity_id(recovery.gravity_well) + static_cast<u32>(recovery.offset.space) +
               fletcher32_of(recovery.offset.offset) +
               make_list_checksum(orders._orders, [](const unit_order& each) { return make_checksum(each); });
    }
} // namespace velk
