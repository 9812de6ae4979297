#pragma once

#include "engine/math/float3.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/core/galaxy_transform.h"
#include "game/simulations/core/gravity_well_position.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/create_unit_source.h"
#include "game/simulations/units/gravity_wells/gravity_well_params.h"
#include "game/simulations/units/loot/unit_loot_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_params.h"
#include "game/simulations/units/torpedos/torpedo_params.h"
#include "game/simulations/units/trade/trade_ship_params.h"

#include <optional>
#include <string>

namespace velk
{
    class player;
    class unit;
    class unit_definition;

    // Everything a unit is created from: who creates it, its definition and
    // start transform, and what it joins when it is committed. Every field
    // but the first three starts at its default.
    struct create_unit_params
    {
        create_unit_params(create_unit_source source, const velk::unit_definition* definition,
                           const galaxy_transform& start_transform)
            : source(source), unit_definition(definition), previous_transform(start_transform),
              transform(start_transform)
        {
        }

        create_unit_source source;
        const velk::unit_definition* unit_definition;
        galaxy_transform previous_transform;
        galaxy_transform transform;
        player* owner_player = nullptr;
        named_integral<u64> special_operation_unit_kind_index;
        player* npc_player = nullptr;
        unit* garrison_planet = nullptr;
        unit* current_gravity_well = nullptr;
        velk::gravity_well_position recovery_position;
        std::optional<velk::gravity_well_params> gravity_well_params;
        std::optional<velk::phase_lane_params> phase_lane_params;
        std::optional<gravity_well_fixture_params> fixture_params;
        std::optional<velk::torpedo_params> torpedo_params;
        std::optional<loot_contents> loot_params;
        std::optional<unit_build_params> build_params;
        std::optional<std::string> name;
        f32 max_hull_points_percentage = 1.f;
        f32 max_armor_points_percentage = 1.f;
        f32 max_shield_points_percentage = 1.f;
        f32 current_antimatter_percentage = 1.f;
        u8 random_skin_offset = 0;
        unit* built_by_unit_factory = nullptr;
        destination unit_factory_destination;
        unit* unit_factory_fleet = nullptr;
        unit* fleet = nullptr;
        bool is_unit_ai_enabled = true;
        u32 auto_order_mode = 2;
        std::optional<f32> engagement_range;
        unit* owner_carrier = nullptr;
        u32 carrier_slot_index = 0xFFFFFFFF;
        std::optional<velk::trade_ship_params> trade_ship_params;
        // 255: no levels to add.
        u8 level = 255;
        u32 carrier_setup_value = 0xFFFFFFFF;
        destination hyperspace_destination;
        bool is_spawned_in_hyperspace = false;
        bool force_hyperspace_option = false;
        simulation_tick debris_release_tick;
        bool is_built_as_structure = false;
        bool is_fully_leveled_and_equipped = false;
        // The id to create the unit with instead of the next one; it must not
        // be below the next id.
        entity_id override_entity_id;
        float3 initial_linear_velocity;
        float3 initial_angular_velocity;
        bool start_move = false;
    };
} // namespace velk
