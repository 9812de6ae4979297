#pragma once

#include "engine/localization/localized_text_group.h"
#include "engine/resources/resource_id.h"
#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/exotics/exotic_type.h"
#include "game/simulations/planets/planet_elevators_definition.h"
#include "game/simulations/players/building/player_build_group_definitions.h"
#include "game/simulations/players/culture/player_culture_definition.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/economy/player_economy_definitions.h"
#include "game/simulations/players/player_definition_records.h"
#include "game/simulations/players/races/player_race.h"
#include "game/simulations/players/territory/player_territory_definitions.h"
#include "game/simulations/players/units/player_supply_definitions.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/units/build/unit_build_kind.h"
#include "game/simulations/units/limits/unit_limits_definition.h"
#include "game/simulations/units/ship_role.h"
#include "game/simulations/units/spawning/spawn_units_definition.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk
{
    class unit_definition;
    class unit_item_definition;
    struct npc_definition;
    struct player_ai_definition;
    struct player_gui_definition;
    struct player_sounds_definition;
    struct player_unity_definition;
    struct player_victory_gui_definition;

    inline constexpr std::size_t max_player_planet_type_count = 50;

    // A faction: a playable one a player picks in the lobby, or an NPC (a
    // definition with an "npc" part). Read from its ".player" file or its
    // ".player_bin" twin; every key is optional and a missing one leaves its
    // default.
    class player_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::player;

        player_definition(const resource_id& id, const resource_address& address);
        // A definition outside any factory (tests, detached copies).
        explicit player_definition(std::string id);
        ~player_definition() override;

        velk::entity_type get_entity_type() const override { return entity_type; }
        // The keys in their fixed order, from "race" to "theme_picker_skybox".
        void serialize(serializer& s) override;
        // Adds the checksum of every key peers must agree on; the interface
        // keys ("gui", "sounds", names, pictures) stay out. Run after
        // resolve_references, whose derived lists it reads.
        void make_checksum(u32& checksum) const override;
        // Uniforms indices by name and the derived members below.
        void resolve_references(resolve_references_params& params) override;
        // Loads the units and records the definition's content needs.
        void pre_load(pre_load_entity_definition_params& params) override;
        // One message per problem, in a fixed order; never stops the load.
        void validate(entity_definition_validation_params& params) const override;

        bool is_npc() const { return npc != nullptr; }

        // The "planet_levels" entry of the level, the last one past the end,
        // an all-zero record without any.
        const player_planet_level& get_planet_level(i32 level) const;
        // The buildable unit listing the role earliest in its roles, the
        // earlier unit on a tie; none when no unit lists it.
        const unit_definition* find_buildable_unit_with_role(ship_role role) const;
        // Whether the player can have the item, by its type and id: a ship
        // component listed in "ship_components", a planet component in
        // "planet_components"; never a planet bonus. With
        // include_home_planet_components the home planet's starting
        // components count too, once the home planet definition names them.
        bool has_unit_item(const unit_item_definition& item, bool include_home_planet_components) const;

        // Derived by resolve_references, never read or written: for each
        // planet type of the planet uniforms in order, the index of the
        // first "planet_types" entry naming it.
        std::vector<std::optional<u32>> planet_type_indices;
        // The structures, then the buildable units, that have a component
        // shop (a unit in both lists twice).
        std::vector<const unit_definition*> ship_component_shop_units;

        player_race race;
        player_home_planet_definition home_planet;
        std::vector<player_planet_level> planet_levels;
        std::vector<player_planet_surveying_level> planet_surveying_levels;
        spawn_units_definition starting_units_in_gravity_well;
        spawn_units_definition starting_units_in_hyperspace;
        // Seconds; absent and 0 differ.
        std::optional<f32> starting_units_in_hyperspace_duration;
        std::vector<spawn_units_definition> starting_units_in_formations;
        std::vector<unit_build_kind> starting_free_unit_build_kinds;
        std::optional<player_selection> starting_npc_detection;
        resource_ptr<unit_definition> fleet;
        hashed_string fleet_name_group;
        std::vector<player_unit_build_group_definition> unit_build_groups;
        std::vector<resource_ptr<unit_definition>> buildable_units;
        std::vector<resource_ptr<unit_definition>> faction_buildable_units;
        std::vector<resource_ptr<unit_definition>> buildable_strikecraft;
        std::vector<player_structure_build_group_definition> structure_build_groups;
        std::optional<player_structure_builder_definition> structure_builder;
        std::vector<resource_ptr<unit_definition>> structures;
        std::vector<resource_ptr<unit_definition>> faction_structures;
        std::vector<resource_ptr<unit_definition>> ability_created_units;
        unit_limits_definition unit_limits;
        std::optional<player_research_definition> research;
        std::vector<resource_ptr<unit_item_definition>> ship_components;
        std::vector<player_unit_build_group_definition> ship_component_build_groups;
        std::vector<resource_ptr<unit_item_definition>> planet_components;
        std::vector<resource_ptr<unit_item_definition>> faction_planet_components;
        std::vector<player_unit_build_group_definition> planet_component_build_groups;
        resource_ptr<unit_item_definition> first_capital_ship_item;
        // At most 50.
        std::vector<player_planet_type_definition> planet_types;
        asset_values default_starting_assets;
        // At most 10.
        std::vector<exotic_type_count> default_starting_exotics;
        asset_values asteroid_extraction_rates;
        // Seconds.
        f32 planet_bombing_recovery_cooldown = 0.f;
        f32 colonize_starting_health_percent = 0.f;
        f32 colonize_starting_shield_percent = 0.f;
        f32 missing_ship_component_shop_build_time_scalar = 0.f;
        // Present exactly for NPC factions.
        std::unique_ptr<npc_definition> npc;
        std::optional<player_culture_definition> culture;
        std::optional<player_influence_definition> influence;
        std::optional<research_prerequisites> find_npc_explore_prerequisites;
        std::optional<research_prerequisites> wormhole_research;
        std::optional<research_prerequisites> hyperspace_between_stars_research;
        // By exotic type name.
        std::optional<std::map<std::string, player_buildable_exotic_definition>> buildable_exotics;
        std::optional<player_garrison_definition> garrison;
        std::optional<player_phase_resonance_definition> phase_resonance;
        std::optional<player_trade_definition> trade;
        // Present when the player has a unity mana pool.
        std::unique_ptr<player_unity_definition> unity;
        std::optional<player_max_supply_definition> max_supply;
        player_unit_starting_experience_definition unit_starting_experience;
        std::unique_ptr<player_ai_definition> ai;
        std::unique_ptr<player_gui_definition> gui;
        // Unique group names.
        std::vector<localized_text_group> unit_names;
        std::unique_ptr<player_victory_gui_definition> victory_gui;
        std::unique_ptr<player_sounds_definition> sounds;
        std::optional<planet_elevators_definition> planet_elevators;
        std::vector<resource_ptr<unit_definition>> theme_picker_mesh_preview_units;
        resource_id theme_picker_skybox;
    };
} // namespace velk
