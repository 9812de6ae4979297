#include "game/simulations/core/gravity_well_position.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    gravity_well_position gravity_well_position::make(unit* gravity_well, const double3& position)
    {
        // The well is checked for null before it is asked anything.
        if (!VELK_CHECK(gravity_well != nullptr))
        {
            return {};
        }
        VELK_ASSERT(gravity_well->is_gravity_well());
        const double3 offset = position - gravity_well->get_position();
        return {gravity_well, {galaxy_offset_space::global, offset.to_float3()}};
    }

    gravity_well_position gravity_well_position::make_for_unit(const unit* unit)
    {
        if (!VELK_CHECK(unit->get_current_gravity_well() != nullptr))
        {
            return {};
        }
        return make(unit->get_current_gravity_well(), unit->get_position());
    }

    gravity_well_position gravity_well_position::make_for_unit_in_gravity_well(unit* gravity_well, const unit* unit)
    {
        return make(gravity_well, unit->get_position());
    }

    gravity_well_position gravity_well_position::from_destination(const destination& destination)
    {
        unit* gravity_well = destination.get_gravity_well();
        if (gravity_well == nullptr)
        {
            return {};
        }
        return make(gravity_well, destination.get_position());
    }

    void serialize(serializer& s, gravity_well_position& position)
    {
        serialize_entity_ptr(s, "gravity_well", position.gravity_well);
        serialize(s, "offset", position.offset);
    }
} // namespace velk
