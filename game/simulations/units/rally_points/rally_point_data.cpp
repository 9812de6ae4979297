#include "game/simulations/units/rally_points/rally_point_data.h"

#include "engine/collections/collection_functions.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/commands/command_unit_filters.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/links/unit_links.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_queries.h"

#include <algorithm>

namespace velk
{
    void rally_point_data::set_destination(simulation& simulation, const destination& target)
    {
        VELK_ASSERT(target.has_value());
        VELK_ASSERT(is_valid_command_destination_unit(*target.target));
        add_unit_link_change(unit_link_change_kind::add, *this_unit.get(), *target.target);
        if (_destination.has_value())
        {
            // The old target is let go of, so that links stay counted.
            add_unit_link_change(unit_link_change_kind::remove, *this_unit.get(), *_destination.target);
        }
        _destination = target;
        update(simulation);
    }

    void rally_point_data::clear_destination(simulation&)
    {
        VELK_ASSERT(_destination.has_value());
        add_unit_link_change(unit_link_change_kind::remove, *this_unit.get(), *_destination.target);
        _destination.target = nullptr;
    }

    void rally_point_data::release(simulation& simulation)
    {
        if (_destination.has_value())
        {
            clear_destination(simulation);
        }
    }

    void rally_point_data::update(simulation& simulation)
    {
        if (!_destination.has_value())
        {
            return;
        }
        const gravity_well_position position = gravity_well_position::from_destination(_destination);
        if (position.gravity_well == nullptr)
        {
            return;
        }
        _last_valid_position = position;
        const galaxy_transform& well = position.gravity_well->get_transform();
        this_unit->set_position(galaxy_offset::apply(position.offset, well.position, well.basis));

        const unit& target = *_destination.target;
        if (_destination.offset.has_value() || target.is_gravity_well() ||
            target.get_gravity_well_fixture_data() != nullptr || target.is_fleet())
        {
            return;
        }
        const player* owner = this_unit->get_owner_player();
        const player_index index = owner != nullptr ? owner->get_player_index() : player_index();
        if (!is_unit_detected_by_player(simulation, target, index))
        {
            clear_destination(simulation);
        }
    }

    void rally_point_data::add_linked_unit(unit& user)
    {
        add_unique(_linked_units, &user);
    }

    bool rally_point_data::try_remove_linked_unit(unit& user)
    {
        // The other users keep their order.
        const auto found = std::find(_linked_units.begin(), _linked_units.end(), &user);
        if (found == _linked_units.end())
        {
            return false;
        }
        _linked_units.erase(found);
        return true;
    }

    void serialize(serializer& s, rally_point_data& data)
    {
        serialize_object(s, "destination", data._destination);
        serialize_object(s, "last_valid_position", data._last_valid_position);
        serialize_entity_ptr_vector(s, "linked_units", data._linked_units);
    }

    u32 make_checksum(const rally_point_data& data)
    {
        const gravity_well_position& last = data._last_valid_position;
        return make_checksum(data._destination) + checksum_entity_id(last.gravity_well) +
               fletcher32_of(last.offset.offset) + static_cast<u32>(last.offset.space) +
               checksum_entity_ids(data._linked_units);
    }

    bool rally_point_data::check_teardown() const
    {
        const bool has_no_linked_unit = VELK_CHECK(_linked_units.empty());
        return VELK_CHECK(!_destination.has_value()) && has_no_linked_unit;
    }
} // namespace velk
