#pragma once

#include "engine/math/float3.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <atomic>

namespace velk
{
    class serializer;
    class formation;

    // A unit's membership of a formation; none while it flies alone.
    struct unit_formation_member
    {
        unit_formation_member() = default;
        unit_formation_member(const unit_formation_member&) = delete;
        unit_formation_member& operator=(const unit_formation_member&) = delete;

        formation* get_formation() const { return _formation; }
        // Joins the formation (its id copied for other threads); the jump
        // rank starts at 0.
        void set_formation(formation* joined);
        // Leaves the formation; the id copy stays until the registry's commit.
        void clear_formation();
        // The id other threads may read; the invalid id without a formation.
        entity_id get_thread_safe_formation_id() const;
        void set_thread_safe_formation_id(entity_id id);

        formation* _formation = nullptr;
        std::atomic<u32> _thread_safe_formation_id = entity_id().raw_value();
        // The unit's place relative to the leader, in the formation's frame.
        float3 offset;
        u64 ready_to_jump_rank = 0;

        this_unit_ptr this_unit;
    };

    // The member's offset turned so that its front is the direction (up
    // toward +y): where it flies relative to a leader heading that way.
    float3 formation_member_offset_rotation(const unit_formation_member& member, const float3& front);

    // "thread_safe_formation_id", "formation" (its id), "offset",
    // "ready_to_jump_rank".
    void serialize(serializer& s, unit_formation_member& member);
    // The formation's id, the id copy, F(offset) and the jump rank.
    u32 make_checksum(const unit_formation_member& member);
} // namespace velk
