#pragma once

#include "engine/math/float3.h"
#include "engine/utility/float_range.h"
#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/core/double3.h"
#include "game/simulations/core/gravity_well_position.h"
#include "game/simulations/formations/formation_type.h"
#include "game/simulations/units/ship_role.h"
#include "game/simulations/units/spawning/unit_spawn_position_kind.h"

#include <optional>
#include <span>
#include <vector>

namespace velk
{
    class action_data_source_definition;
    class buff_definition;
    class player;
    class simulation;
    class unit;
    class unit_definition;
    struct spawn_unit_options;
    struct spawn_units_definition;

    // Where and when units created "in hyperspace" arrive.
    struct hyperspace_spawn_params
    {
        // Must be a gravity well.
        unit* destination_gravity_well = nullptr;
        // Seconds; a negative delay counts as 0.
        f32 arrival_delay = 0.f;
    };

    // "strikecraft_only" when every unit is a strikecraft (also for none),
    // else "ships_and_structures".
    formation_type get_formation_type_for_units(std::span<unit* const> units);

    // Creates the units a spawn definition describes, once: the required
    // entries (counts drawn from their ranges), then, with a supply budget,
    // weighted random entries while the budget lasts; commits them and
    // places them around the well's primary fixture, around a unit, in
    // formation or arriving by hyperspace, facing as asked. Every draw comes
    // from the simulation's random stream, so it runs on the tick thread
    // outside parallel phases. Built on the caller's stack, filled, run once
    // and dropped.
    class unit_spawner
    {
      public:
        unit_spawner(simulation& simulation, const spawn_units_definition& definition);

        // The facing; given_direction needs the direction, every other kind
        // none; the fixture kinds need the gravity well with a primary
        // fixture, the around-unit kinds the around unit (set before).
        unit_spawner& set_spawn_position(unit_spawn_position_kind kind, const std::optional<float3>& direction);

        // Runs the spawner once: the created units in creation order.
        std::vector<unit*> spawn_units();

        // The facing for a unit at the position.
        float3 get_spawn_direction(const double3& position);

        // Places the units beyond the destination well's edge, as far out as
        // their hyperspace speed carries them in the arrival delay, facing
        // the well, and starts their forced jump into it; a unit that cannot
        // jump is put inside the well at the edge. Every unit's recovery
        // position is its place at the edge.
        static void spawn_units_in_hyperspace(simulation& simulation, const hyperspace_spawn_params& params,
                                              std::span<unit* const> units, const std::optional<float3>& direction);
        // The same for a group, formed up first.
        static void spawn_units_in_hyperspace_in_formation(simulation& simulation,
                                                           const hyperspace_spawn_params& params,
                                                           std::span<unit* const> units,
                                                           const std::optional<float3>& direction);
        // Forms the units that can join a formation up at the position around
        // their best leader, facing forward; the others stand at the position.
        static void place_units_in_formation(simulation& simulation, formation_type type, const double3& position,
                                             const float3& forward, std::span<unit* const> units);

        struct formation_settings
        {
            formation_type type = formation_type::ships_and_structures;
            std::optional<gravity_well_position> position;
        };
        struct buff_settings
        {
            const buff_definition* buff = nullptr;
            const action_data_source_definition* action_data_source = nullptr;
            unit* source_unit = nullptr;
        };

        // Spent by every required unit and every random unit made; kept in
        // 64 bits so that no budget from data overflows.
        std::optional<i64> supply_budget;
        player* owner_player = nullptr;
        std::optional<hyperspace_spawn_params> hyperspace_arrival;
        std::optional<formation_settings> formation;
        std::optional<buff_settings> buff;
        unit* _gravity_well = nullptr;
        unit* _around_unit = nullptr;
        float_range distance_range;
        u32 auto_order_mode = 2;
        std::optional<f32> engagement_range;
        bool check_research_prerequisites = false;
        named_integral<u64> special_operation_unit_kind_index;
        player* npc_player = nullptr;
        unit* garrison_planet = nullptr;
        // Only entries whose unit's first ship role is this one are created.
        std::optional<ship_role> ship_role_filter;

      private:
        struct pending_options
        {
            unit* created = nullptr;
            const spawn_unit_options* options = nullptr;
        };

        void spawn_unit(const unit_definition* definition, const spawn_unit_options* options);
        // A structure that takes a slot is built at once at the planet,
        // finished and free, unless the planet refuses it for another reason
        // than its price, its slots, research or its place.
        void spawn_structure(const unit_definition& definition);
        bool is_refused(const unit_definition& definition) const;
        void spawn_random_units();
        void place_created_units();
        void apply_spawn_unit_options(unit& created, const spawn_unit_options& options);
        void place_units_in_gravity_well();
        void place_units_around_unit();
        std::optional<double3> find_spawn_position(const unit& placed);
        void set_spawn_transform(unit& placed, const double3& position);
        // The room left in the unit pool.
        u64 get_unit_room() const;

        simulation& _simulation;
        const spawn_units_definition& _definition;
        unit_spawn_position_kind _position_kind = unit_spawn_position_kind::random_direction;
        std::optional<float3> _direction;
        std::vector<unit*> _created_units;
        std::vector<pending_options> _pending_options;
        // Set at the first unit the pool cannot hold: the run stops there.
        bool _is_unit_pool_full = false;
    };
} // namespace velk
