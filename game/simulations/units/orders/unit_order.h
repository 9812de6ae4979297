#pragma once

#include "engine/math/float3.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/entities/entity.h"

#include <optional>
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

    // Who gave an order; the queue can later take back every order of one
    // source.
    enum class unit_order_source_type : u32
    {
        none = 0,
        command = 1,
        unit_ai_auto_attack_with_move = 2,
        unit_ai_auto_attack_without_move = 3,
        unit_ai_auto_bomb_planet_with_move = 4,
        unit_ai_auto_bomb_planet_without_move = 5,
        unit_ai_auto_cast_ability_with_move = 6,
        unit_ai_auto_cast_ability_without_move = 7,
        unit_ai_auto_follow = 8,
        unit_ai_auto_capture_loot = 9,
        unit_ai_return_to_carrier = 10,
        unit_ai_return_to_recovery_position = 11,
        unit_ai_return_to_gravity_well = 12,
        unit_ai_rotate_to_formation_direction = 13,
        unit_ai_rotate_to_gravity_well_plane = 14,
        unit_ai_auto_launch = 15,
        unit_ai_auto_dock = 16,
        unit_ai_garrison_move_to_gravity_well = 17,
        unit_ai_rejoin_fleet = 18,
        unit_spawner = 19,
        player_mission = 20,
        guard_mission = 21,
        factory_launch = 22,
        factory_rally = 23,
        carrier_move_to_launch_destination = 24,
        action = 25,
        trade_ship = 26,
        trade_escort = 27,
        planet_garrison_move_to_initial_position = 28,
        planet_build_structure = 29,
        start_force_attack_action = 30,
        special_operation_over = 31,
        player_fleet_ai_move = 32,
        player_fleet_ai_collect_loot = 33,
        player_fleet_ai_colonize_planet = 34,
        player_ai_individual_ship_retreat = 35,
        player_ai_fleet_explore = 36,
        count = 37,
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
        unit_order_source_type source_type = unit_order_source_type::none;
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
        // Seconds after which a move stops moving, whether or not it arrived.
        std::optional<f32> max_duration;

        friend bool operator==(const unit_order&, const unit_order&) = default;
    };

    // "type", "source_type" (left out for none), "unit_ai_override", the flags, "destination", "target_ids",
    // "forward", "ability_id", "arrival_range" and "max_duration" (missing:
    // none).
    void serialize(serializer& s, unit_order& order);
    u32 make_checksum(const unit_order& order);
} // namespace velk
