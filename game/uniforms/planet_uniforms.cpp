#include "game/uniforms/planet_uniforms.h"

#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/units/asteroids/asteroid_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_name_entry.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "game/uniforms/validate_unique_names.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        template <typename T> u32 planet_reference_list_checksum(const std::vector<resource_ptr<T>>& list)
        {
            return make_list_checksum(
                list, [](const resource_ptr<T>& ptr) { return make_text_checksum(ptr.get_id().get_text()); });
        }

        void planet_validate_asteroids(uniforms_validation_params& params,
                                       const std::vector<resource_ptr<unit_definition>>& list, asset_type type)
        {
            for (const resource_ptr<unit_definition>& entry : list)
            {
                const bool is_asteroid_of_type = has_definition_id<unit_definition>(entry.get_id()) &&
                                                 entry.get()->asteroid != nullptr &&
                                                 entry.get()->asteroid->asset_type == type;
                if (!is_asteroid_of_type)
                {
                    params.add_error(fmt::format("{} does not exist or is not an asteroid asset_type = {}",
                                                 entry.get_id().get_text(), to_string(type)));
                }
            }
        }
    } // namespace

    void planet_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_list_patch(s, *this, "planet_types", planet_types);
        uniform_patch::serialize_list_patch(s, *this, "planets", planets);
        uniform_patch::serialize_list_patch(s, *this, "metal_asteroids", metal_asteroids);
        uniform_patch::serialize_list_patch(s, *this, "crystal_asteroids", crystal_asteroids);
        uniform_patch::serialize_list_patch(s, *this, "random_planet_bonuses", random_planet_bonuses);
        uniform_patch::serialize_list_patch(s, *this, "easter_egg_planet_bonuses", easter_egg_planet_bonuses);
        uniform_patch::serialize_list_patch(s, *this, "artifacts", artifacts);
        uniform_patch::serialize_value_patch(s, "chance_of_first_planet_bonus", chance_of_first_planet_bonus);
        uniform_patch::serialize_value_patch(s, "chance_of_second_planet_bonus", chance_of_second_planet_bonus);
        uniform_patch::serialize_value_patch(s, "chance_of_easter_egg_planet_bonus", chance_of_easter_egg_planet_bonus);
        uniform_patch::serialize_value_patch(s, "scuttle_duration", scuttle_duration);
        uniform_patch::serialize_value_patch(s, "destroyed_planet_mutation", destroyed_planet_mutation);
        uniform_patch::serialize_value_patch(s, "min_elevator_buffer_distance_surface_radius_scalar",
                                             min_elevator_buffer_distance_surface_radius_scalar);
        uniform_patch::serialize_value_patch(s, "max_elevator_connection_distance_surface_radius_scalar",
                                             max_elevator_connection_distance_surface_radius_scalar);
        uniform_patch::serialize_value_patch(s, "asteroid_y_offset_range", asteroid_y_offset_range);
        uniform_patch::serialize_value_patch(s, "structure_plate_spin_speed", structure_plate_spin_speed);
        uniform_patch::serialize_value_patch(s, "artifact_to_planet_count_ratio", artifact_to_planet_count_ratio);
    }

    void planet_uniforms::reset_for_patches()
    {
        planet_types.clear();
        planets.clear();
        metal_asteroids.clear();
        crystal_asteroids.clear();
        random_planet_bonuses.clear();
        easter_egg_planet_bonuses.clear();
        artifacts.clear();
        chance_of_first_planet_bonus = 0.f;
        chance_of_second_planet_bonus = 0.f;
        chance_of_easter_egg_planet_bonus = 0.f;
        scuttle_duration = 0.f;
        min_elevator_buffer_distance_surface_radius_scalar = 0.f;
        max_elevator_connection_distance_surface_radius_scalar = 0.f;
        destroyed_planet_mutation = {};
        asteroid_y_offset_range = {};
        structure_plate_spin_speed = 0.f;
        artifact_to_planet_count_ratio = 0.f;
    }

    void planet_uniforms::refresh_resources()
    {
        for (const planet_type_definition& type : planet_types)
        {
            if (type.localized_name.has_id() && resource_ptr<localized_text>::s_factory != nullptr)
            {
                type.localized_name.refresh();
            }
        }
    }

    void planet_uniforms::resolve_references(resolve_references_params& params)
    {
        if (params.uniforms == nullptr)
        {
            return;
        }
        for (planet_type_definition& type : planet_types)
        {
            for (planet_surveying_rewards& level : type.surveying_track_levels)
            {
                resolve_exotic_types(params.uniforms->exotic, level, params.errors);
            }
        }
    }

    void planet_uniforms::make_checksum(u32& checksum) const
    {
        checksum = make_list_checksum(planet_types,
                                      [](const planet_type_definition& type) { return velk::make_checksum(type); });
        checksum += planet_reference_list_checksum(planets);
        checksum += planet_reference_list_checksum(metal_asteroids);
        checksum += planet_reference_list_checksum(crystal_asteroids);
        checksum += planet_reference_list_checksum(random_planet_bonuses);
        checksum += planet_reference_list_checksum(easter_egg_planet_bonuses);
        checksum += planet_reference_list_checksum(artifacts);
        checksum += fletcher32_of(chance_of_first_planet_bonus) + fletcher32_of(chance_of_second_planet_bonus) +
                    fletcher32_of(chance_of_easter_egg_planet_bonus) + fletcher32_of(scuttle_duration);
        checksum += make_text_checksum(destroyed_planet_mutation.get_text());
        checksum += fletcher32_of(asteroid_y_offset_range.max_value) + fletcher32_of(asteroid_y_offset_range.min_value);
        checksum += fletcher32_of(structure_plate_spin_speed) + fletcher32_of(artifact_to_planet_count_ratio);
    }

    void planet_uniforms::validate(uniforms_validation_params& params)
    {
        for (const auto* list : {&planets, &metal_asteroids, &crystal_asteroids})
        {
            for (const resource_ptr<unit_definition>& entry : *list)
            {
                check_definition_id<unit_definition>(params, entry.get_id());
            }
        }
        validate_unique_names(params, "planet_type", planet_types);
        planet_validate_asteroids(params, metal_asteroids, asset_type::metal);
        planet_validate_asteroids(params, crystal_asteroids, asset_type::crystal);
        for (const auto* list : {&random_planet_bonuses, &easter_egg_planet_bonuses})
        {
            for (const resource_ptr<unit_item_definition>& entry : *list)
            {
                if (!has_definition_id<unit_item_definition>(entry.get_id()) ||
                    entry.get()->item_type != unit_item_type::planet_bonus)
                {
                    params.add_error(
                        fmt::format("{} does not exist or is not an '{}'", entry.get_id().get_text(), "planet_bonus"));
                }
            }
        }
        for (const resource_ptr<unit_item_definition>& entry : artifacts)
        {
            if (check_definition_id<unit_item_definition>(params, entry.get_id()) && !entry.get()->is_artifact)
            {
                params.add_error(fmt::format("{} requires is_artifact=true", entry.get_id().get_text()));
            }
        }
        if (!(scuttle_duration > 0.f))
        {
            params.add_error("scuttle_duration must be > 0");
        }
        validate_uniform_mutation(params, params.get_game_uniforms().unit_mutation, "destroyed_planet_mutation",
                                  destroyed_planet_mutation.get_text());
        for (const planet_type_definition& type : planet_types)
        {
            for (const planet_surveying_rewards& level : type.surveying_track_levels)
            {
                validate_planet_surveying_rewards(level, params);
            }
        }
    }

    std::optional<u64> planet_uniforms::find_planet_type_index(std::string_view name) const
    {
        return find_name_entry_index(planet_types, name);
    }

    const planet_type_definition& planet_uniforms::get_planet_type_definition(const planet_type& type) const
    {
        static const planet_type_definition empty_definition;
        const std::optional<u64> index = type.get_uniforms_index();
        if (!index.has_value() || *index >= planet_types.size())
        {
            return empty_definition;
        }
        return planet_types[*index];
    }
} // namespace velk
