#pragma once

#include "engine/localization/localized_text.h"
#include "engine/rendering/brushes/brush.h"
#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "engine/utility/float_range.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/actions/action_value_table.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/exotics/exotic_type.h"
#include "game/simulations/planets/planet_type.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/economy/trade_points.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/unit_items/unit_item_modifiers.h"
#include "game/simulations/unit_items/unit_item_owner_ability_tooltip_definition.h"
#include "game/simulations/unit_items/unit_item_type.h"
#include "game/simulations/units/tags/unit_tag.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class ability_definition;
    class unit_item_definition;
    class player;
    class player_definition;
    class unit;
    class unit_definition;
    class validation_error_sink;

    // At most this many levels an item may have (the level tables' size).
    inline constexpr u64 max_unit_item_level_count = max_action_value_table_size;

    // Where an item's level comes from.
    enum class unit_item_level_source : u32
    {
        fixed_level_0 = 0,
        research_prerequisites_per_level = 1,
        count = 2,
    };

    enum class unit_item_owner_constraint_type : u32
    {
        has_weapon = 0,
        is_carrier = 1,
        count = 2,
    };

    std::string_view to_string(unit_item_level_source value);
    std::string_view to_string(unit_item_owner_constraint_type value);

    // What a ship component needs of the unit that carries it.
    struct unit_item_owner_constraint
    {
        unit_item_owner_constraint_type constraint_type = unit_item_owner_constraint_type::has_weapon;
        // Only for has_weapon.
        hashed_string weapon_tag;
    };

    // The items a component needs beside it, and those it cannot share a unit with.
    struct unit_item_other_item_requirements
    {
        std::vector<resource_ptr<unit_item_definition>> needed_items;
        std::vector<resource_ptr<unit_item_definition>> mutually_exclusive_items;
    };

    // Planet types a planet component may be built on, with the research it
    // needs there.
    struct unit_item_planet_type_group
    {
        std::vector<planet_type> planet_types;
        research_prerequisites build_prerequisites;
    };

    // A planet component that turns part of one income into another.
    struct unit_item_planet_income_rate_transmuter
    {
        asset_type consumed_asset = asset_type::credits;
        asset_type produced_asset = asset_type::credits;
        action_value_table consumed_percentage;
        action_value_table produced_scalar;
    };

    // The stored points of a ship component that charges phase resonance.
    struct unit_item_phase_resonance_capacitor_definition
    {
        // Seconds per stored point, per item level.
        action_value_table time_to_store_point;
    };

    // The icons of a planet garrison, one per garrison behaviour.
    struct unit_item_planet_garrison_hud_icons
    {
        resource_ptr<brush> hold;
        resource_ptr<brush> roam_defensive;
        resource_ptr<brush> roam_offensive;
    };

    // An item a unit or planet carries in an item slot: a ship component, a
    // planet component or a planet bonus, read from its ".unit_item" file.
    // Keys that the item's type or flags exclude are neither read nor
    // written. Level tables hold one value per item level.
    class unit_item_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::unit_item;

        unit_item_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;
        void resolve_references(resolve_references_params& params) override;
        void validate(entity_definition_validation_params& params) const override;

        bool is_component() const
        {
            return item_type == unit_item_type::ship_component || item_type == unit_item_type::planet_component;
        }
        bool is_planet_item() const
        {
            return item_type == unit_item_type::planet_component || item_type == unit_item_type::planet_bonus;
        }
        // Whether the item is bought for a price (components that are not finite).
        bool has_price() const { return is_component() && !is_finite; }

        // The level the player's items of this kind have now: 0 for a fixed
        // level; else the last entry of item_level_prerequisites the player
        // meets, plus one, or 0 when none is met.
        u8 get_item_level_for_player(const player& owner) const;
        // The first planet type group holding the type, or null (planet components only).
        const unit_item_planet_type_group* allows_planet_type(const planet_type& type) const;
        // The consumable stack count at the level, rounded up; 0 without a
        // table or for a level outside it.
        u64 get_consumable_stack_count(u8 level) const;
        // Whether units of the definition can use the item: the definition
        // needs item slots and one of the required tags; a planet component
        // needs a planet of an allowed type (or the shop view of an item
        // always shown); a ship component's owner constraint must hold.
        bool can_be_used_by_unit_definition(const unit_definition& definition, bool is_shop_view) const;
        // As above for the unit's definition; a planet item also needs the
        // unit to be a planet. False for no unit.
        bool can_be_used_by_unit(const unit* carrier, bool is_shop_view) const;
        // The research the item needs: a ship component's build
        // prerequisites or the group of a planet component for the planet's
        // type; none otherwise.
        const research_prerequisites* get_build_prerequisites_for_unit(const unit& carrier) const;

        // The checks against a player definition that may use the item:
        // research subjects it names must be the player's, so must the items
        // it needs or excludes.
        void validate_in_player(validation_error_sink& errors, const player_definition& owner) const;

        unit_item_type item_type = unit_item_type::ship_component;
        resource_ptr<brush> hud_icon;
        resource_ptr<brush> tooltip_icon;
        resource_ptr<brush> tooltip_picture;
        resource_ptr<localized_text> name;
        resource_ptr<localized_text> description;
        u64 item_level_count = 1;
        unit_item_level_source item_level_source = unit_item_level_source::fixed_level_0;
        // Entry i holds the prerequisites of level i + 1.
        std::vector<research_prerequisites> item_level_prerequisites;
        bool is_artifact = false;
        bool always_show_in_shop = false;
        bool is_finite = false;
        bool add_back_finite_item_to_player_inventory = false;
        f32 build_time = 0.f;
        asset_values price;
        exotic_type_count_vector exotic_price;
        std::vector<unit_tag> required_unit_tags;
        std::optional<u64> max_count_on_unit;
        std::optional<action_value_table> consumable_stack_count;
        research_prerequisites build_prerequisites;
        std::optional<unit_item_owner_constraint> owner_constraint;
        bool is_ruler_ship = false;
        std::optional<unit_item_phase_resonance_capacitor_definition> phase_resonance_capacitor;
        hashed_string build_group_id;
        std::vector<planet_type> planet_types;
        std::optional<int_range> required_surveying_level;
        std::optional<i32> required_planet_level;
        std::vector<unit_item_planet_type_group> planet_type_groups;
        bool is_planet_garrison = false;
        unit_item_planet_garrison_hud_icons planet_garrison_hud_icons;
        bool will_scuttle_destroy_planet_and_strip_resources = false;
        std::optional<f32> additive_scuttle_time;
        std::optional<unit_item_planet_income_rate_transmuter> planet_income_rate_transmuter;
        std::optional<unit_item_other_item_requirements> other_item_requirements;
        std::vector<unit_item_planet_modifier> planet_modifiers;
        std::vector<unit_item_unit_modifier> unit_modifiers;
        std::vector<unit_item_weapon_modifier> weapon_modifiers;
        std::vector<unit_item_unit_factory_modifier> unit_factory_modifiers;
        std::vector<unit_item_exotic_factory_modifier> exotic_factory_modifiers;
        bool will_make_planet_invulnerable = false;
        std::vector<std::string> unit_mutations;
        std::optional<trade_points> trade_capacity;
        std::vector<unit_item_owner_ability_tooltip_definition> owner_unit_ability_tooltips;
        resource_ptr<ability_definition> ability;
    };

    // Each sub-record as the object of its keys.
    void serialize(serializer& s, unit_item_owner_constraint& constraint);
    void serialize(serializer& s, unit_item_other_item_requirements& requirements);
    void serialize(serializer& s, unit_item_planet_type_group& group);
    void serialize(serializer& s, unit_item_planet_income_rate_transmuter& transmuter);
    void serialize(serializer& s, unit_item_phase_resonance_capacitor_definition& capacitor);
    void serialize(serializer& s, unit_item_planet_garrison_hud_icons& icons);
} // namespace velk
