#include "game/simulations/units/factories/unit_factory.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/rally_points/rally_point_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        bool is_unit_factory_deliverable_of(const unit_factory_deliverable& each, const unit_definition& definition,
                                            player_index player, entity_id fleet_id)
        {
            return each.unit_definition_index == definition.get_index() && each.player == player &&
                   each.fleet_id == fleet_id;
        }
    } // namespace

    simulation_query_status unit_factory::build_unit(const unit_definition& definition, player_index player,
                                                     entity_id fleet_id, bool will_use_market)
    {
        if (!_is_functional)
        {
            return simulation_query_status_type::unit_factory_is_not_functional;
        }
        if (_deliverables.size() >= max_deliverable_count)
        {
            return simulation_query_status_type::insufficient_unit_supply;
        }
        unit_factory_deliverable added;
        added.id = named_integral<u32>(_next_deliverable_id);
        _next_deliverable_id = (_next_deliverable_id + 1) % named_integral<u32>::invalid_value;
        added.unit_definition_index = definition.get_index();
        added.player = player;
        added.fleet_id = fleet_id;
        added.will_use_market = will_use_market;
        _deliverables.push_back(added);
        return simulation_query_status_type::ok;
    }

    std::optional<f32> unit_factory::find_stop_build_unit_progress(const unit_definition& definition,
                                                                   player_index player, entity_id fleet_id) const
    {
        const auto found =
            std::find_if(_deliverables.rbegin(), _deliverables.rend(), [&](const unit_factory_deliverable& each) {
                return is_unit_factory_deliverable_of(each, definition, player, fleet_id);
            });
        if (found == _deliverables.rend())
        {
            return std::nullopt;
        }
        return found->build_progress;
    }

    bool unit_factory::try_stop_build_unit(const unit_definition& definition, player_index player, entity_id fleet_id)
    {
        const auto found =
            std::find_if(_deliverables.rbegin(), _deliverables.rend(), [&](const unit_factory_deliverable& each) {
                return is_unit_factory_deliverable_of(each, definition, player, fleet_id);
            });
        if (found == _deliverables.rend())
        {
            return false;
        }
        _deliverables.erase(std::next(found).base());
        return true;
    }

    void unit_factory::move_deliverables(named_integral<u32> first_id, u64 count, named_integral<u32> before_id)
    {
        const auto first =
            std::find_if(_deliverables.begin(), _deliverables.end(),
                         [first_id](const unit_factory_deliverable& each) { return each.id == first_id; });
        if (first == _deliverables.end() || count == 0)
        {
            return;
        }
        auto last = first;
        u64 taken = 0;
        while (last != _deliverables.end() && taken < count &&
               last->unit_definition_index == first->unit_definition_index)
        {
            ++last;
            ++taken;
        }
        std::vector<unit_factory_deliverable> moved(first, last);
        _deliverables.erase(first, last);
        const auto before =
            std::find_if(_deliverables.begin(), _deliverables.end(),
                         [before_id](const unit_factory_deliverable& each) { return each.id == before_id; });
        _deliverables.insert(before, moved.begin(), moved.end());
    }

    unit_factory_deliverable* unit_factory::find_deliverable(named_integral<u32> id)
    {
        const auto found = std::find_if(_deliverables.begin(), _deliverables.end(),
                                        [id](const unit_factory_deliverable& each) { return each.id == id; });
        return found != _deliverables.end() ? &*found : nullptr;
    }

    void serialize(serializer& s, unit_factory_deliverable& deliverable)
    {
        serialize_raw_id(s, "id", deliverable.id);
        serialize_raw_id(s, "unit_definition_index", deliverable.unit_definition_index);
        serialize_raw_id(s, "player", deliverable.player);
        serialize_with_default(s, "fleet_id", deliverable.fleet_id, entity_id());
        serialize(s, "will_use_market", deliverable.will_use_market);
        serialize_finite(s, "build_progress", deliverable.build_progress);
        serialize_optional(s, "destination", deliverable.destination);
    }

    void serialize(serializer& s, unit_factory& factory)
    {
        serialize(s, "is_functional", factory._is_functional);
        serialize_entity_ptr(s, "rally_point", factory._rally_point);
        serialize_vector(s, "deliverables", factory._deliverables);
        serialize(s, "next_deliverable_id", factory._next_deliverable_id);
    }

    u32 make_checksum(const unit_factory& factory)
    {
        const u32 deliverables = make_list_checksum(factory._deliverables, [](const unit_factory_deliverable& each) {
            u32 destination = 0;
            if (each.destination.has_value())
            {
                destination = each.destination->unit_id.raw_value() + 1u;
                if (const std::optional<galaxy_offset>& offset = each.destination->offset)
                {
                    destination += static_cast<u32>(offset->space) + fletcher32_of(offset->offset);
                }
            }
            return each.id.raw_value() + each.unit_definition_index.raw_value() + each.player.raw_value() +
                   each.fleet_id.raw_value() + checksum_bool(each.will_use_market) +
                   fletcher32_of(each.build_progress) + destination;
        });
        return checksum_bool(factory._is_functional) + checksum_entity_id(factory._rally_point) + deliverables +
               factory._next_deliverable_id;
    }

    void unit_factory::set_own_rally_point(simulation& simulation, unit* rally_point)
    {
        if (rally_point == _rally_point)
        {
            return;
        }
        unit* const previous = _rally_point;
        _rally_point = rally_point;
        if (rally_point != nullptr)
        {
            rally_point->get_rally_point_data()->add_linked_unit(*this_unit.get());
        }
        simulation.get_units().remove_rally_point_user(previous, *this_unit.get());
    }
} // namespace velk
