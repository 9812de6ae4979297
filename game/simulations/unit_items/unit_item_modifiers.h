#pragma once

#include "game/simulations/actions/action_value_table.h"
#include "game/simulations/exotics/exotic_factory_modifier_type.h"
#include "game/simulations/planets/planet_modifier_type.h"
#include "game/simulations/planets/planet_type.h"
#include "game/simulations/units/factories/unit_factory_modifier_type.h"
#include "game/simulations/units/modifiers/modifier_value_behavior.h"
#include "game/simulations/units/modifiers/unit_modifier_type.h"
#include "game/simulations/units/tags/unit_tag.h"
#include "game/simulations/weapons/weapon_modifier_type.h"
#include "game/simulations/weapons/weapon_type.h"

#include <optional>
#include <vector>

namespace velk
{
    class serializer;

    // The per-level modifiers of unit items: one value per item level in
    // "values", a table the item definition sizes to its level count.

    struct unit_item_unit_modifier
    {
        unit_modifier_type modifier_type = unit_modifier_type::ability_cooldown_duration;
        modifier_value_behavior value_behavior = modifier_value_behavior::additive;
        action_value_table values;
        std::vector<unit_tag> tags;
    };

    struct unit_item_weapon_modifier
    {
        velk::weapon_type weapon_type = velk::weapon_type::normal;
        weapon_modifier_type modifier_type = weapon_modifier_type::damage;
        modifier_value_behavior value_behavior = modifier_value_behavior::additive;
        action_value_table values;
        std::vector<unit_tag> tags;
    };

    struct unit_item_unit_factory_modifier
    {
        unit_factory_modifier_type modifier_type = unit_factory_modifier_type::build_time;
        modifier_value_behavior value_behavior = modifier_value_behavior::additive;
        action_value_table values;
    };

    struct unit_item_exotic_factory_modifier
    {
        exotic_factory_modifier_type modifier_type = exotic_factory_modifier_type::build_time;
        modifier_value_behavior value_behavior = modifier_value_behavior::additive;
        action_value_table values;
    };

    struct unit_item_planet_modifier
    {
        planet_modifier_type modifier_type = planet_modifier_type::max_civilian_structure_slots;
        modifier_value_behavior value_behavior = modifier_value_behavior::additive;
        action_value_table values;
        // Written only when set.
        std::optional<planet_type> required_planet_type;
    };

    // "modifier_type", "value_behavior", "values", "tags".
    void serialize(serializer& s, unit_item_unit_modifier& modifier);
    // "weapon_type", "modifier_type", "value_behavior", "values", "tags".
    void serialize(serializer& s, unit_item_weapon_modifier& modifier);
    // "modifier_type", "value_behavior", "values".
    void serialize(serializer& s, unit_item_unit_factory_modifier& modifier);
    void serialize(serializer& s, unit_item_exotic_factory_modifier& modifier);
    // "modifier_type", "value_behavior", "values", "required_planet_type".
    void serialize(serializer& s, unit_item_planet_modifier& modifier);
} // namespace velk
