#include "game/simulations/players/player_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/players/ai/player_ai_definition.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player_gui_definition.h"
#include "game/simulations/players/serialize_player_plain.h"
#include "game/simulations/players/sounds/player_sounds_definition.h"
#include "game/simulations/players/unity/player_unity_definition.h"
#include "game/simulations/players/victory/player_victory_gui_definition.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    namespace
    {
        // A record that is left out when it equals its default.
        template <typename T> void serialize_player_record_with_default(serializer& s, std::string_view key, T& value)
        {
            detail::serialize_with_default_using(s, key, value, T{}, [](serializer& s, std::string_view key, T& value) {
                serialize_object(s, key, value);
            });
        }

        // Research prerequisites that may be absent: a present empty list
        // stays present.
        void serialize_optional_player_prerequisites(serializer& s, std::string_view key,
                                                     std::optional<research_prerequisites>& prerequisites)
        {
            detail::serialize_optional_using(s, key, prerequisites,
                                             [](serializer& s, std::string_view key, research_prerequisites& value) {
                                                 serialize_vector(s, key, value.sets);
                                             });
        }
    } // namespace

    player_definition::player_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    player_definition::player_definition(std::string id) : entity_definition(resource_id(std::move(id)), {}) {}

    player_definition::~player_definition() = default;

    void player_definition::serialize(serializer& s)
    {
        serialize_player_plain(s, "race",
                               [this](serializer& s, std::string_view key) { velk::serialize(s, key, race); });
        serialize_player_plain(s, "home_planet",
                               [this](serializer& s, std::string_view key) { serialize_object(s, key, home_planet); });
        serialize_optional_vector(s, "planet_levels", planet_levels);
        serialize_optional_vector(s, "planet_surveying_levels", planet_surveying_levels);
        serialize_player_record_with_default(s, "starting_units_in_gravity_well", starting_units_in_gravity_well);
        serialize_player_record_with_default(s, "starting_units_in_hyperspace", starting_units_in_hyperspace);
        serialize_optional_float(s, "starting_units_in_hyperspace_duration", starting_units_in_hyperspace_duration);
        serialize_optional_vector(s, "starting_units_in_formations", starting_units_in_formations);
        serialize_optional_vector(s, "starting_free_unit_build_kinds", starting_free_unit_build_kinds);
        serialize_optional(s, "starting_npc_detection", starting_npc_detection);
        serialize_resource_ptr_with_default(s, "fleet", fleet, "");
        detail::serialize_with_default_using(
            s, "fleet_name_group", fleet_name_group, hashed_string{},
            [](serializer& s, std::string_view key, hashed_string& value) { velk::serialize(s, key, value); });
        serialize_optional_vector(s, "unit_build_groups", unit_build_groups);
        serialize_optional_vector(s, "buildable_units", buildable_units);
        serialize_optional_vector(s, "faction_buildable_units", faction_buildable_units);
        serialize_optional_vector(s, "buildable_strikecraft", buildable_strikecraft);
        serialize_optional_vector(s, "structure_build_groups", structure_build_groups);
        serialize_optional(s, "structure_builder", structure_builder);
        serialize_optional_vector(s, "structures", structures);
        serialize_optional_vector(s, "faction_structures", faction_structures);
        serialize_optional_vector(s, "ability_created_units", ability_created_units);
        serialize_player_plain(s, "unit_limits",
                               [this](serializer& s, std::string_view key) { serialize_object(s, key, unit_limits); });
        serialize_optional(s, "research", research);
        serialize_optional_vector(s, "ship_components", ship_components);
        serialize_optional_vector(s, "ship_component_build_groups", ship_component_build_groups);
        serialize_optional_vector(s, "planet_components", planet_components);
        serialize_optional_vector(s, "faction_planet_components", faction_planet_components);
        serialize_optional_vector(s, "planet_component_build_groups", planet_component_build_groups);
        serialize_resource_ptr_with_default(s, "first_capital_ship_item", first_capital_ship_item, "");
        serialize_optional_vector(s, "planet_types", planet_types, max_player_planet_type_count);
        serialize_player_record_with_default(s, "default_starting_assets", default_starting_assets);
        serialize_optional_vector(s, "default_starting_exotics", default_starting_exotics, max_exotic_type_count);
        serialize_player_record_with_default(s, "asteroid_extraction_rates", asteroid_extraction_rates);
        serialize_float_with_default(s, "planet_bombing_recovery_cooldown", planet_bombing_recovery_cooldown, 0.f);
        serialize_float_with_default(s, "colonize_starting_health_percent", colonize_starting_health_percent, 0.f);
        serialize_float_with_default(s, "colonize_starting_shield_percent", colonize_starting_shield_percent, 0.f);
        serialize_float_with_default(s, "missing_ship_component_shop_build_time_scalar",
                                     missing_ship_component_shop_build_time_scalar, 0.f);
        serialize_unique_ptr(s, "npc", npc);
        serialize_optional(s, "culture", culture);
        serialize_optional(s, "influence", influence);
        serialize_optional_player_prerequisites(s, "find_npc_explore_prerequisites", find_npc_explore_prerequisites);
        serialize_optional_player_prerequisites(s, "wormhole_research", wormhole_research);
        serialize_optional_player_prerequisites(s, "hyperspace_between_stars_research",
                                                hyperspace_between_stars_research);
        detail::serialize_optional_using(
            s, "buildable_exotics", buildable_exotics,
            [](serializer& s, std::string_view key, std::map<std::string, player_buildable_exotic_definition>& map) {
                serialize_map(s, key, map, false);
            });
        serialize_optional(s, "garrison", garrison);
        serialize_optional(s, "phase_resonance", phase_resonance);
        serialize_optional(s, "trade", trade);
        serialize_unique_ptr(s, "unity", unity);
        serialize_optional(s, "max_supply", max_supply);
        {
            bool has_levels = !unit_starting_experience.levels.empty();
            if (s.is_reading())
            {
                s.get_reader().read_presence("unit_starting_experience", has_levels);
                unit_starting_experience.levels.clear();
            }
            else
            {
                s.get_writer().write_presence("unit_starting_experience", has_levels);
            }
            if (has_levels)
            {
                serialize_object(s, "unit_starting_experience", unit_starting_experience);
            }
        }
        serialize_unique_ptr(s, "ai", ai);
        serialize_unique_ptr(s, "gui", gui);
        serialize_localized_text_groups(s, "unit_names", unit_names);
        serialize_unique_ptr(s, "victory_gui", victory_gui);
        serialize_unique_ptr(s, "sounds", sounds);
        serialize_optional(s, "planet_elevators", planet_elevators);
        serialize_optional_vector(s, "theme_picker_mesh_preview_units", theme_picker_mesh_preview_units);
        serialize_resource_id_with_default(s, "theme_picker_skybox", theme_picker_skybox, "");
    }

} // namespace velk
