#include "game/simulations/planets/planet_data.h"

#include "engine/random/random_stream.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <cmath>

namespace velk
{
    planet_data::planet_data(u64 player_data_count)
    {
        VELK_ASSERT(_player_data_array.empty());
        _player_data_array.resize(player_data_count);
    }

    void planet_data::reset_player_data(u64 player_data_count)
    {
        _player_data_array.clear();
        _player_data_array.resize(player_data_count);
    }

    namespace
    {
        bool is_real_structure_of_planet(const unit& each, const unit& planet)
        {
            const structure_data* structure = each.get_structure_data();
            return structure != nullptr && !structure->is_pseudo_structure() &&
                   structure->get_owner_planet() == &planet;
        }

        f32 get_planet_structure_radius(const unit_definition& definition)
        {
            if (definition.build != nullptr && definition.build->build_radius.has_value())
            {
                return *definition.build->build_radius;
            }
            return definition.spatial.radius;
        }
    } // namespace

    simulation_query_status planet_data::try_build_structure_at(simulation& simulation,
                                                                const unit_definition& definition, player& owner,
                                                                const double3& position)
    {
        unit* const planet = this_unit.get();
        if (planet == nullptr || definition.structure == nullptr || definition.build == nullptr)
        {
            return simulation_query_status_type::structure_is_not_valid;
        }
        u64 unfinished = 0;
        for (const unit* each : simulation.get_units().get_all_units())
        {
            const unit_build_data* build = each->get_build_data();
            if (is_real_structure_of_planet(*each, *planet) && build != nullptr && build->get_build_percentage() < 1.f)
            {
                ++unfinished;
            }
        }
        if (unfinished >= max_unfinished_structure_count)
        {
            return simulation_query_status_type::insufficient_civilian_structure_slots_at_max;
        }
        create_unit_params params(create_unit_source::build_structure, &definition, galaxy_transform{position, {}});
        params.owner_player = &owner;
        params.current_gravity_well = planet->is_gravity_well() ? planet : planet->get_current_gravity_well();
        params.is_built_as_structure = true;
        params.build_params.emplace().build_percentage = 0.f;
        unit* const structure = simulation.get_units().stage_create_unit(params);
        if (structure == nullptr || structure->get_structure_data() == nullptr)
        {
            return simulation_query_status_type::structure_is_not_valid;
        }
        structure->get_structure_data()->set_owner_planet(planet);
        return simulation_query_status_type::ok;
    }

    std::optional<double3> planet_data::find_structure_build_position(random_stream& stream,
                                                                      const unit_definition& definition,
                                                                      const unit* near) const
    {
        const unit* const planet = this_unit.get();
        if (planet == nullptr)
        {
            return std::nullopt;
        }
        const f32 radius = get_planet_structure_radius(definition);
        const unit& around = near != nullptr ? *near : *planet;
        const f32 distance = near != nullptr ? 2.f * radius + 2.f * get_planet_structure_radius(*near->get_definition())
                                             : planet->get_definition()->spatial.radius + 2.f * radius;
        const f32 heading = stream.next_float(0.f, 6.2831855f);
        const double3 from = around.get_position();
        return double3{from.x + static_cast<f64>(std::cos(heading) * distance), from.y,
                       from.z + static_cast<f64>(std::sin(heading) * distance)};
    }

    unit* planet_data::find_structure_of_player(const simulation& simulation, const player& owner) const
    {
        const unit* const planet = this_unit.get();
        for (unit* each : simulation.get_units().get_all_units())
        {
            if (planet != nullptr && is_real_structure_of_planet(*each, *planet) && each->get_owner_player() == &owner)
            {
                return each;
            }
        }
        return nullptr;
    }

    void serialize(serializer& s, planet_data& data)
    {
        serialize_finite(s, "max_health_points", data.max_health_points);
        serialize_finite(s, "health_points_restore_rate", data.health_points_restore_rate);
        serialize_finite(s, "max_shield_points", data.max_shield_points);
        serialize_finite(s, "shield_points_restore_rate", data.shield_points_restore_rate);
        serialize_finite(s, "current_health_points", data.current_health_points);
        serialize_finite(s, "current_shield_points", data.current_shield_points);
        serialize(s, "is_recovering_from_bombing", data.is_recovering_from_bombing);
        serialize(s, "is_structure_plate_spin_changing", data._is_structure_plate_spin_changing);
        serialize_finite(s, "destination_structure_plate_spin", data.destination_structure_plate_spin);
    }

    u32 make_checksum(const planet_data& data)
    {
        return fletcher32_of(data.max_health_points) + fletcher32_of(data.health_points_restore_rate) +
               fletcher32_of(data.max_shield_points) + fletcher32_of(data.shield_points_restore_rate) +
               fletcher32_of(data.current_health_points) + fletcher32_of(data.current_shield_points) +
               checksum_bool(data.is_recovering_from_bombing) + checksum_bool(data._is_structure_plate_spin_changing) +
               fletcher32_of(static_cast<u64>(data._player_data_array.size())) +
               fletcher32_of(data.destination_structure_plate_spin);
    }
} // namespace velk
