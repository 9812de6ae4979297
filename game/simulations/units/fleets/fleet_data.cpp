#include "game/simulations/units/fleets/fleet_data.h"

#include "engine/collections/collection_functions.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/core/stand_in_calls.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

namespace velk
{
    void fleet_data::add_unit(unit& member)
    {
        _units.push_back(&member);
        member.set_owner_fleet(this_unit.get());
    }

    void fleet_data::remove_unit(unit& member)
    {
        remove_value(_units, &member);
        if (_leader == &member)
        {
            _leader = nullptr;
        }
    }

    void fleet_data::add_deliverable_reference(const unit& factory, u32 deliverable_id,
                                               const unit_definition& definition)
    {
        record_stand_in_call(fmt::format("fleet_add_deliverable {} {} {} {}", this_unit->get_id().raw_value(),
                                         factory.get_id().raw_value(), deliverable_id, definition.get_id().get_text()));
    }

    void fleet_data::remove_deliverable_reference(const unit& factory, u32 deliverable_id,
                                                  const unit_definition& definition)
    {
        record_stand_in_call(fmt::format("fleet_remove_deliverable {} {} {} {}", this_unit->get_id().raw_value(),
                                         factory.get_id().raw_value(), deliverable_id, definition.get_id().get_text()));
    }

    void fleet_data::add_factory_reference(const unit& factory)
    {
        record_stand_in_call(
            fmt::format("fleet_add_factory {} {}", this_unit->get_id().raw_value(), factory.get_id().raw_value()));
    }

    void fleet_data::remove_factory_reference(const unit& factory)
    {
        record_stand_in_call(
            fmt::format("fleet_remove_factory {} {}", this_unit->get_id().raw_value(), factory.get_id().raw_value()));
    }

    void serialize(serializer& s, fleet_data& data)
    {
        serialize_entity_ptr(s, "leader", data._leader);
        serialize(s, "is_waiting", data._is_waiting);
        serialize(s, "do_threat_avoidance_pathing", data._do_threat_avoidance_pathing);
        serialize_entity_ptr_vector(s, "units", data._units);
    }

    u32 make_checksum(const fleet_data& data)
    {
        return checksum_entity_id(data._leader) + checksum_bool(data._is_waiting) +
               2u * checksum_bool(data._do_threat_avoidance_pathing) + checksum_entity_ids(data._units);
    }

    bool fleet_data::check_teardown() const
    {
        const bool has_no_leader = VELK_CHECK(_leader == nullptr);
        return VELK_CHECK(_units.empty()) && has_no_leader;
    }
} // namespace velk
