#pragma once

#include "game/simulations/actions/action_value.h"
#include "game/simulations/buffs/planet_modifiers/buff_planet_modifier.h"
#include "game/simulations/entities/entity_definition.h"

#include <map>
#include <string>
#include <string_view>

namespace velk
{
    // The values, tooltips and effect aliases of actions.
    // Read from its ".action_data_source" file. So far its level count, its
    // action values and its declared buff planet modifiers; the other fields
    // come with the action definitions.
    class action_data_source_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::action_data_source;
        static constexpr u64 max_level_count = 5;

        action_data_source_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        // "level_count" (above 5 is "level_count({}) must be <= {}" and reads
        // as 5), "action_values" and "buff_planet_modifiers": arrays of
        // {id, record} objects in id order, a repeated id being "duplicate
        // key in map. map={} duplicate_key={}" with that entry skipped.
        void serialize(serializer& s) override;
        // F(level_count) + the position-weighted map checksums of the action
        // values and of the buff planet modifiers.
        void make_checksum(u32& checksum) const override;
        // A level count of 0: "'level_count' must be > 0"; each declared buff
        // planet modifier's value must be declared here and be "fixed",
        // "current_buff_memory_value" or "per_allied_player_in_gravity_well".
        void validate(entity_definition_validation_params& params) const override;

        const action_value* find_action_value(std::string_view id) const;
        const buff_planet_modifier* find_buff_planet_modifier(std::string_view id) const;

        // The number of levels of the abilities and buffs that use it
        // ("level_count", 1 when absent).
        u64 level_count = 1;
        std::map<std::string, action_value, std::less<>> action_values;
        std::map<std::string, buff_planet_modifier, std::less<>> buff_planet_modifiers;
    };
} // namespace velk
