#include "game/simulations/formations/unit_formation_member.h"

#include "engine/math/float3x3.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/formations/formation.h"

namespace velk
{
    void unit_formation_member::set_formation(formation* joined)
    {
        VELK_ASSERT(_formation != joined);
        _formation = joined;
        ready_to_jump_rank = 0;
        set_thread_safe_formation_id(joined != nullptr ? joined->get_id() : entity_id());
    }

    void unit_formation_member::clear_formation()
    {
        _formation = nullptr;
        ready_to_jump_rank = 0;
    }

    float3 formation_member_offset_rotation(const unit_formation_member& member, const float3& front)
    {
        return member.offset * float3x3::make_rotation_forward_up(front, float3{0.f, 1.f, 0.f});
    }

    entity_id unit_formation_member::get_thread_safe_formation_id() const
    {
        const u32 raw = _thread_safe_formation_id.load(std::memory_order_acquire);
        return raw == entity_id::invalid_value ? entity_id() : entity_id(raw);
    }

    void unit_formation_member::set_thread_safe_formation_id(entity_id id)
    {
        _thread_safe_formation_id.store(id.raw_value(), std::memory_order_release);
    }

    void serialize(serializer& s, unit_formation_member& member)
    {
        u32 id = member._thread_safe_formation_id.load(std::memory_order_acquire);
        serialize(s, "thread_safe_formation_id", id);
        if (s.is_reading())
        {
            member._thread_safe_formation_id.store(id, std::memory_order_release);
        }
        serialize_entity_ptr(s, "formation", member._formation);
        serialize_float3(s, "offset", member.offset);
        serialize(s, "ready_to_jump_rank", member.ready_to_jump_rank);
    }

    u32 make_checksum(const unit_formation_member& member)
    {
        return checksum_entity_id(member._formation) + member._thread_safe_formation_id.load() +
               fletcher32_of(member.offset) + static_cast<u32>(member.ready_to_jump_rank);
    }
} // namespace velk
