#include "game/simulations/units/structures/structure_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_plate.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    void structure_data::update_plate_position(const unit& planet)
    {
        VELK_ASSERT(_owner_planet == nullptr || _owner_planet == &planet);
        VELK_ASSERT(_attached_asteroid == nullptr);
        const plate_spin_of_position where =
            get_plate_spin_of_position(planet.get_position(), this_unit->get_position());
        const f32 offset = where.distance > 1e-6f ? where.distance : 0.f;
        const f32 spin = where.spin;
        const planet_data* data = planet.get_planet_data();
        const f32 plate_spin = data != nullptr ? data->current_structure_plate_spin : 0.f;
        plate_position = structure_plate_position{offset, spin - plate_spin};
    }

    bool structure_data::is_plate_spin_changing() const
    {
        if (_attached_asteroid != nullptr || _owner_planet == nullptr)
        {
            return false;
        }
        const planet_data* data = _owner_planet->get_planet_data();
        return data != nullptr && data->is_structure_plate_spin_changing();
    }

    i32 structure_data::get_slots_required() const
    {
        VELK_ASSERT(!_is_pseudo_structure);
        const structure_definition* structure = this_unit->get_definition()->structure.get();
        return structure != nullptr ? structure->get_slots_required(this_unit->get_owner_player()) : 0;
    }

    void serialize(serializer& s, structure_plate_position& position)
    {
        serialize(s, "offset", position.offset);
        serialize(s, "spin", position.spin);
    }

    void serialize(serializer& s, player_ai_build_structure_data& data)
    {
        serialize(s, "priority", data.priority);
        serialize(s, "can_scuttle_other_structures", data.can_scuttle_other_structures);
    }

    void serialize(serializer& s, structure_data& data)
    {
        serialize(s, "is_pseudo_structure", data._is_pseudo_structure);
        serialize_entity_ptr(s, "owner_planet", data._owner_planet);
        serialize_entity_ptr(s, "attached_asteroid", data._attached_asteroid);
        serialize_optional(s, "plate_position", data.plate_position);
        serialize_optional(s, "player_ai_build_structure_data", data.player_ai_build_structure_data);
    }

    bool structure_data::check_teardown() const
    {
        const bool is_detached_from_planet = VELK_CHECK(_owner_planet == nullptr);
        return VELK_CHECK(_attached_asteroid == nullptr) && is_detached_from_planet;
    }
} // namespace velk
