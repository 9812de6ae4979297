#include "game/simulations/units/unit_queries.h"

#include "engine/utility/assert.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/user_interface/unit_user_interface_definition.h"
#include "game/uniforms/game_uniforms.h"

#include <array>
#include <cmath>

namespace velk
{
    namespace
    {
        std::optional<float3> unit_query_direction(const double3& from, const double3& to)
        {
            const double3 difference = to - from;
            const float3 d = difference.to_float3();
            const f32 length = velk::length(d);
            if (!(length > 1e-6f))
            {
                return std::nullopt;
            }
            return d * (1.f / length);
        }

        bool unit_query_is_crippled(const unit& of)
        {
            const unit_health& health = of.get_health();
            return health.max_crippled_hull_points > health.current_hull_points;
        }

        bool unit_query_can_receive_experience(const unit& each)
        {
            return each.get_levels() != nullptr && !each.get_health().is_dead();
        }
    } // namespace

    unit* get_gravity_well(const unit* of)
    {
        if (of == nullptr)
        {
            return nullptr;
        }
        return of->is_gravity_well() ? const_cast<unit*>(of) : of->get_current_gravity_well();
    }

    unit* get_gravity_well_primary_fixture(const unit* of)
    {
        const unit* well = get_gravity_well(of);
        return well != nullptr ? well->get_gravity_well_data()->get_primary_fixture() : nullptr;
    }

    unit* get_gravity_well_primary_planet(const unit* of)
    {
        unit* const fixture = get_gravity_well_primary_fixture(of);
        return fixture != nullptr && fixture->get_planet_data() != nullptr ? fixture : nullptr;
    }

    bool is_primary_fixture(const unit* of)
    {
        return of != nullptr && of->get_current_gravity_well() != nullptr &&
               of->get_current_gravity_well()->get_gravity_well_data()->get_primary_fixture() == of;
    }

    bool is_unit_detected_by_player(simulation& simulation, const unit& of, player_index index)
    {
        if (!index.has_value())
        {
            return true;
        }
        const player* viewer = simulation.get_players().get_player(index);
        if (viewer == nullptr)
        {
            return false;
        }
        // What a player detects comes with the players' detection; until
        // then a player sees everything.
        (void)of;
        return true;
    }

    unit_operational_status get_unit_operational_status(const unit& of, bool ignore_crippled)
    {
        if (of.get_definition()->health != nullptr)
        {
            if (of.get_health().is_dead() || (!ignore_crippled && unit_query_is_crippled(of)))
            {
                return unit_operational_status::not_operational;
            }
        }
        if (of.get_strikecraft_data() != nullptr && of.get_strikecraft_data()->is_docked)
        {
            return unit_operational_status::not_operational;
        }
        if (of.get_build_data() != nullptr && of.get_build_data()->get_build_percentage() < 1.f)
        {
            return unit_operational_status::operational_in_future;
        }
        const structure_data* structure = of.get_structure_data();
        if (structure == nullptr || structure->is_pseudo_structure())
        {
            return unit_operational_status::operational;
        }
        if (structure->get_attached_asteroid() == nullptr && structure->get_owner_planet() != nullptr &&
            structure->is_plate_spin_changing())
        {
            return unit_operational_status::operational_in_future;
        }
        return unit_operational_status::operational;
    }

    std::optional<float3> get_direction_to(const unit& from, const unit& to)
    {
        return unit_query_direction(from.get_position(), to.get_position());
    }

    std::optional<float3> get_direction_to_destination(const double3& from, const destination& to)
    {
        return unit_query_direction(from, to.get_position());
    }

    f32 get_distance_to(const unit& from, const unit& to)
    {
        return static_cast<f32>((to.get_position() - from.get_position()).length());
    }

    f32 get_distance_squared_to(const unit& from, const unit& to)
    {
        const double3 d = to.get_position() - from.get_position();
        return static_cast<f32>(d.x * d.x + d.y * d.y + d.z * d.z);
    }

    f32 get_planar_distance_to(const unit& from, const unit& to)
    {
        const double3 d = to.get_position() - from.get_position();
        return static_cast<f32>(std::sqrt(d.x * d.x + d.z * d.z));
    }

    f32 get_edge_distance_to_position(const unit& from, const double3& position)
    {
        return static_cast<f32>((position - from.get_position()).length()) - from.get_definition()->spatial.radius;
    }

    f32 get_distance_to_destination(const unit& from, const destination& to)
    {
        VELK_ASSERT(to.has_value());
        if (!to.has_value())
        {
            return 0.f;
        }
        if (to.offset.has_value())
        {
            return get_edge_distance_to_position(from, to.get_position());
        }
        return get_distance_to(from, *to.target) - from.get_definition()->spatial.radius -
               to.target->get_definition()->spatial.radius;
    }

    void find_units_in_range_in_gravity_well(std::vector<unit*>& found, f32 range, const unit& of, bool use_3d)
    {
        const unit* well = of.get_current_gravity_well();
        if (well == nullptr)
        {
            return;
        }
        const f32 own_radius = of.get_definition()->spatial.radius;
        for (unit* each : well->get_gravity_well_data()->get_all_units())
        {
            const f32 distance = use_3d ? get_distance_to(of, *each) : get_planar_distance_to(of, *each);
            if (!(distance - own_radius - each->get_definition()->spatial.radius > range))
            {
                found.push_back(each);
            }
        }
    }

    u32 get_unit_definition_supply_cost(const unit_definition& definition)
    {
        if (definition.virtual_supply_cost.has_value())
        {
            return static_cast<u32>(*definition.virtual_supply_cost);
        }
        if (definition.build != nullptr)
        {
            return static_cast<u32>(definition.build->supply_cost);
        }
        return 0;
    }

    u64 convert_seed_coordinate(f64 value)
    {
        constexpr f64 two_to_63 = 9223372036854775808.0;
        // NaN, and anything a 64-bit conversion cannot hold, gives a fixed
        // 0 instead of an undefined result.
        if (!(value > -two_to_63) || !(value < 2.0 * two_to_63))
        {
            return 0;
        }
        if (value >= two_to_63)
        {
            return static_cast<u64>(static_cast<i64>(value - two_to_63)) | (u64{1} << 63);
        }
        return static_cast<u64>(static_cast<i64>(value));
    }

    u64 make_random_seed(const unit& of)
    {
        VELK_ASSERT(of.get_id().has_value());
        const f64 x = of.get_position().x;
        return static_cast<u64>(of.get_id().raw_value()) + convert_seed_coordinate(x * 10.0);
    }

    unit_dialogue_emotion_type get_dialogue_emotion_type(const simulation& simulation, const unit& of)
    {
        const unit_uniforms& thresholds = simulation.get_uniforms().unit;
        const unit* well = of.get_current_gravity_well();
        const player* owner = of.get_owner_player();
        if (well == nullptr || owner == nullptr)
        {
            return unit_dialogue_emotion_type::neutral;
        }
        const std::vector<gravity_well_player_data>& records = well->get_gravity_well_data()->get_player_data_array();
        const player_index index = owner->get_player_index();
        if (!index.has_value() || index.value() >= records.size() || records[index.value()].get_player() != owner)
        {
            return unit_dialogue_emotion_type::neutral;
        }
        const gravity_well_player_data& record = records[index.value()];
        const f32 enemy = static_cast<f32>(record.get_enemy_supply());
        const f32 friendly = static_cast<f32>(record.get_friendly_supply());
        if (of.get_definition()->health != nullptr && unit_query_is_crippled(of) &&
            enemy > static_cast<f32>(thresholds.dialogue_scared_when_crippled_enemy_supply_threshold))
        {
            return unit_dialogue_emotion_type::scared;
        }
        const f32 ratio = enemy > 0.f ? friendly / enemy : 1.f;
        if (ratio > thresholds.dialogue_smug_supply_ratio_threshold)
        {
            return unit_dialogue_emotion_type::smug;
        }
        if (ratio < thresholds.dialogue_scared_supply_ratio_threshold)
        {
            return unit_dialogue_emotion_type::scared;
        }
        return unit_dialogue_emotion_type::neutral;
    }

    i64 get_selection_priority(const unit& of)
    {
        const unit_user_interface_definition* user_interface = of.get_definition()->user_interface.get();
        const i64 priority = user_interface != nullptr ? user_interface->selection_priority : 0;
        const unit_levels* levels = of.get_levels();
        return priority + (levels != nullptr ? static_cast<i64>(levels->level) : 0);
    }

    void distribute_kill_experience(simulation& simulation, const unit* dead_unit, unit* killing_unit, f32 amount)
    {
        if (dead_unit == nullptr || killing_unit == nullptr || !(amount > 0.f))
        {
            return;
        }
        // Special operation kinds that give no experience come with their
        // uniforms' use here.
        const player* killer_owner = killing_unit->get_owner_player();
        const player* dead_owner = dead_unit->get_owner_player();
        if (killer_owner == nullptr || dead_owner == nullptr || killer_owner == dead_owner ||
            killer_owner->alliances.has_alliance(player_alliance_type::cease_fire,
                                                 dead_owner->get_player_index().raw_value()))
        {
            return;
        }
        std::vector<unit*> receivers;
        if (const unit* well = killing_unit->get_current_gravity_well())
        {
            const gravity_well_data& data = *well->get_gravity_well_data();
            for (const player* each : simulation.get_players().get_all_players())
            {
                if (each != killer_owner && !each->alliances.has_alliance(player_alliance_type::cease_fire,
                                                                          killer_owner->get_player_index().raw_value()))
                {
                    continue;
                }
                const std::vector<gravity_well_player_data>& records = data.get_player_data_array();
                const player_index index = each->get_player_index();
                if (!index.has_value() || index.value() >= records.size())
                {
                    continue;
                }
                for (unit* own : records[index.value()].get_alive_owned_units())
                {
                    if (unit_query_can_receive_experience(*own))
                    {
                        receivers.push_back(own);
                    }
                }
            }
        }
        else if (unit_query_can_receive_experience(*killing_unit))
        {
            receivers.push_back(killing_unit);
        }
        if (receivers.empty())
        {
            for (unit* own : killer_owner->units.get_all_units())
            {
                if (unit_query_can_receive_experience(*own))
                {
                    receivers.push_back(own);
                }
            }
        }
        if (receivers.empty())
        {
            return;
        }
        const f32 share = amount / static_cast<f32>(receivers.size());
        for (unit* receiver : receivers)
        {
            // Levelling up from experience comes with the unit levels.
            receiver->get_levels()->experience += share;
        }
    }

    const attackable_unit_grid* get_owner_attackable_enemy_grid(const unit* of)
    {
        if (of == nullptr || of->get_health().is_dead() || of->get_owner_player() == nullptr)
        {
            return nullptr;
        }
        const unit* const well = get_gravity_well(of);
        if (well == nullptr || well->get_gravity_well_data() == nullptr)
        {
            return nullptr;
        }
        const gravity_well_player_data* record =
            well->get_gravity_well_data()->get_player_data(of->get_owner_player()->get_player_index());
        if (record == nullptr || !VELK_CHECK(record->has_any_alive_owned_units()))
        {
            return nullptr;
        }
        return &record->attackable_enemy_grid;
    }
} // namespace velk
