#include "game/simulations/units/structures/structure_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <cmath>

namespace velk
{
    f32 normalize_plate_spin(f32 spin)
    {
        constexpr f32 full_turn = 6.2831855f;
        f32 normalized = std::fmod(spin, full_turn);
        if (normalized < 0.f)
        {
            normalized += full_turn;
        }
        // fmod of a value just below a whole turn may round up to it.
        if (!(normalized >= 0.f && normalized <= full_turn))
        {
            normalized = 0.f;
        }
        return normalized;
    }

    void structure_data::update_plate_position(const unit& planet)
    {
        VELK_ASSERT(_owner_planet == nullptr || _owner_planet == &planet);
        VELK_ASSERT(_attached_asteroid == nullptr);
        const double3 difference = this_unit->get_position() - planet.get_position();
        const float3 vector{static_cast<f32>(difference.x), static_cast<f32>(difference.y),
                            static_cast<f32>(difference.z)};
        const f32 vector_length = length(vector);
        f32 offset = 0.f;
        f32 spin = 0.f;
        if (vector_length > 1e-6f)
        {
            offset = vector_length;
            const float3 direction = vector / vector_length;
            const float3 axis{0.f, 1.f, 0.f};
            const float3 reference{1.f, 0.f, 0.f};
            const float3 normal = cross(reference, direction);
            const f32 cosine = dot(reference, direction);
            const f32 sign = dot(normal, axis) < 0.f ? -1.f : 1.f;
            spin = normalize_plate_spin(sign * std::atan2(length(normal), cosine));
        }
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
} // namespace velk
