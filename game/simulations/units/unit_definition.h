#pragma once

#include "engine/resources/resource_ptr.h"
#include "game/simulations/actions/effects/action_effect_size.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/target_filters/target_filter_unit_type.h"
#include "game/simulations/units/ai/unit_ai_definition.h"
#include "game/simulations/units/modifiers/unit_modifier_definition.h"
#include "game/simulations/units/rendering/unit_child_mesh_definition.h"
#include "game/simulations/units/ship_role.h"
#include "game/simulations/units/skins/unit_skin_definition.h"
#include "game/simulations/units/spatial/unit_spatial_definition.h"
#include "game/simulations/units/stages/unit_stages.h"
#include "game/simulations/units/tags/unit_tag.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk
{
    class ability_definition;
    class json_schema;
    class player;
    class player_definition;
    struct asteroid_definition;
    struct carrier_definition;
    struct exotic_factory_definition;
    struct fleet_definition;
    struct gravity_well_definition;
    struct gravity_well_fixture_definition;
    struct phase_lane_definition;
    struct planet_definition;
    struct rally_point_definition;
    struct ship_component_shop_definition;
    struct spawn_debris_definition;
    struct strikecraft_definition;
    struct structure_definition;
    struct torpedo_definition;
    struct trade_port_definition;
    struct unit_abilities_definition;
    struct unit_antimatter_definition;
    struct unit_attack_definition;
    struct unit_build_definition;
    struct unit_culture_provider_definition;
    struct unit_debris_definition;
    struct unit_factory_definition;
    struct unit_formation_definition;
    struct unit_health_definition;
    struct unit_hyperspace_definition;
    struct unit_items_definition;
    struct unit_levels_definition;
    struct unit_move_definition;
    struct unit_passive_income_base_income_rates;
    struct unit_physics_definition;
    struct unit_research_provider_definition;
    struct unit_ruler_ship_definition;
    struct unit_unity_provider_definition;
    struct unit_user_interface_definition;
    struct unit_weapons_definition;

    // What a unit is, as loaded from its ".unit" file. Each optional part is
    // present when the file has its key (an empty object gives a part with
    // its defaults) and decides which components a unit of the definition
    // owns. The parts and keys are declared in file order.
    class unit_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::unit;

        unit_definition(const resource_id& id, const resource_address& address);
        // A definition made in code, without a file, named by its id text.
        explicit unit_definition(std::string name);
        ~unit_definition() override;

        velk::entity_type get_entity_type() const override { return entity_type; }
        // Reads or writes the parts and keys in file order; reading derives
        // the physics part's distances from the spatial radius.
        void serialize(serializer& s) override;
        // Adds one value per part, in file order; skins, child meshes, the
        // action effect size, the fleet and the two empty parts take no part.
        void make_checksum(u32& checksum) const override;
        // Pre-loads the skins (one, with the params' skin offset), the child
        // meshes' items, the weapons, the abilities and the units it names.
        void pre_load(pre_load_entity_definition_params& params) override;
        // Resolves the tags, build kinds, planet type, strikecraft kinds and
        // special operation kinds against the uniforms.
        void resolve_references(resolve_references_params& params) override;
        // Every rule of the definition, each broken one reported and the
        // checks going on.
        void validate(entity_definition_validation_params& params) const override;
        // The rules that depend on a player definition that names the unit.
        void validate_in_player(validation_error_sink& errors, const player_definition& player) const;

        // The definition's id text, which names its units in texts.
        const std::string& get_name() const { return get_id().get_text(); }

        // The skin the player (or no player) sees for a skin offset: the
        // player's group (group 0 without a choice, or with a choice beyond
        // the groups after an alert), the entry at the offset modulo the
        // group's size; none without groups or with an empty group.
        const unit_skin_definition* get_unit_skin(const player* player, u64 skin_offset) const;
        // The stage of that skin the player is in; none without a skin, a
        // skin without stages or a stage index beyond them.
        const unit_skin_stage* get_skin_stage(const player* player, u64 skin_offset) const;
        // The GUI of the stage the player sees with skin offset 0; without
        // one an alert and a shared empty GUI.
        const unit_gui_definition& get_gui_definition(const player* player) const;

        // The virtual supply cost when set, else the build part's, else 0.
        i32 get_supply_cost() const;
        // Whether one of the ability groups names the ability.
        bool names_ability(const resource_id& ability) const;

        // The draft-07 schema of ".unit" files, written out as "unit-schema.json".
        static json_schema make_json_schema();

      private:
        // The reference of the skin get_unit_skin gives.
        const resource_ptr<unit_skin_definition>* find_unit_skin(const player* player, u64 skin_offset) const;

      public:
        unit_spatial_definition spatial;
        std::unique_ptr<gravity_well_definition> gravity_well;
        std::unique_ptr<phase_lane_definition> phase_lane;
        std::unique_ptr<rally_point_definition> rally_point;
        std::unique_ptr<gravity_well_fixture_definition> gravity_well_fixture;
        std::unique_ptr<unit_physics_definition> physics;
        std::unique_ptr<unit_hyperspace_definition> hyperspace;
        std::unique_ptr<unit_move_definition> move;
        std::unique_ptr<unit_attack_definition> attack;
        std::unique_ptr<unit_ai_definition> ai;
        unit_ai_attack_target_definition ai_attack_target;
        unit_player_ai_definition player_ai;
        std::unique_ptr<unit_user_interface_definition> user_interface;
        std::unique_ptr<structure_definition> structure;
        std::unique_ptr<planet_definition> planet;
        std::unique_ptr<asteroid_definition> asteroid;
        std::unique_ptr<unit_weapons_definition> weapons;
        std::unique_ptr<unit_formation_definition> formation;
        std::unique_ptr<unit_debris_definition> debris;
        std::unique_ptr<spawn_debris_definition> spawn_debris;
        std::unique_ptr<unit_health_definition> health;
        std::unique_ptr<unit_antimatter_definition> antimatter;
        std::unique_ptr<unit_levels_definition> levels;
        std::unique_ptr<unit_factory_definition> unit_factory;
        std::unique_ptr<exotic_factory_definition> exotic_factory;
        std::unique_ptr<unit_build_definition> build;
        std::unique_ptr<torpedo_definition> torpedo;
        std::unique_ptr<carrier_definition> carrier;
        std::unique_ptr<strikecraft_definition> strikecraft;
        std::unique_ptr<unit_items_definition> items;
        std::unique_ptr<unit_passive_income_base_income_rates> passive_income;
        std::unique_ptr<unit_research_provider_definition> research_provider;
        std::unique_ptr<unit_culture_provider_definition> culture_provider;
        std::unique_ptr<unit_unity_provider_definition> unity_provider;
        std::unique_ptr<trade_port_definition> trade_port;
        std::unique_ptr<ship_component_shop_definition> ship_component_shop;
        std::unique_ptr<unit_ruler_ship_definition> ruler_ship;
        std::unique_ptr<fleet_definition> fleet;
        std::vector<unit_modifier_definition> unit_modifiers;
        unit_stages_definition stages;
        // Written only when not untargetable.
        velk::target_filter_unit_type target_filter_unit_type = velk::target_filter_unit_type::untargetable;
        std::vector<unit_tag> tags;
        std::optional<i32> virtual_supply_cost;
        bool is_buff_agent = false;
        bool is_loot_collector = false;
        bool is_orbital_cannon_shell = false;
        bool is_phase_lane_stabilizer = false;
        bool is_phase_resonance_synchronizer = false;
        bool is_jump_inhibitor = false;
        bool is_envoy = false;
        std::optional<bool> will_notify_enemy_player_when_entering_gravity_well_override;
        bool is_always_detected = false;
        // Not set when the file has no "abilities"; an empty list is set.
        std::optional<std::vector<unit_abilities_definition>> abilities;
        bool can_player_automation_auto_level_up_abilities = true;
        velk::ship_roles ship_roles;
        resource_ptr<ability_definition> colonize_ability;
        resource_ptr<ability_definition> build_structure_ability;
        std::vector<unit_skin_definition_group> skin_groups;
        std::vector<unit_child_mesh_definition> child_meshes;
        std::optional<velk::action_effect_size> action_effect_size;
        bool can_join_fleet = false;
        bool can_add_to_kill_statistics = true;
    };
} // namespace velk
