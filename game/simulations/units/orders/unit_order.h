#pragma once

#include "engine/math/float3.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/entities/entity.h"

#include <vector>

namespace velk
{
    class serializer;

    // The kinds of order the unit commands give.
    enum class unit_order_type : u8
    {
        move,
        stop,
        rotate,
        attack,
        retreat,
        use_ability,
        dock,
        launch,
        count,
    };

    // Where an order joins the queue: behind the others, or at the front
    // (behind the orders a buff event placed there) before the current one.
    enum class add_unit_order_location : u8
    {
        back,
        front,
        count,
    };

    // One queued order as given: its kind and what it was given with. The
    // orders' own kinds, which carry these out over the ticks, come with the
    // unit orders; until then the queue keeps what each order was told.
    struct unit_order
    {
        unit_order_type type = unit_order_type::stop;
        // 0 never, 1 while the order runs, 2 until it arrives in its well.
        u8 unit_ai_override = 0;
        bool is_exclusive = false;
        bool focus_fire = false;
        bool allow_hyperspace = false;
        bool follow_target = false;
        bool do_threat_avoidance_pathing = false;
        // Where a move or an ability goes.
        destination_snapshot destination;
        // An attack's targets in the order they are taken.
        std::vector<entity_id> target_ids;
        // The direction a rotate turns to, or a formation faces.
        float3 forward;
        // The ability a use-ability order uses.
        entity_id ability_id;
        f32 arrival_range = 0.f;

        friend bool operator==(const unit_order&, const unit_order&) = default;
    };

    // "type", "unit_ai_override", the flags, "destination", "target_ids",
    // "forward", "ability_id" and "arrival_range".
    void serialize(serializer& s, unit_order& order);
    u32 make_checksum(const unit_order& order);
} // namespace velk
