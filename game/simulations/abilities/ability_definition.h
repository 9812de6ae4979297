#pragma once

#include "engine/resources/resource_ptr.h"
#include "game/simulations/abilities/ability_level_source.h"
#include "game/simulations/actions/action_data_source_definition.h"
#include "game/simulations/actions/action_targeting_type.h"
#include "game/simulations/entities/entity_definition.h"

#include <optional>
#include <vector>

namespace velk
{
    // What happens when an ability is used. So far whether it carries
    // auto-cast settings ("auto_cast") and how it is aimed
    // ("targeting_type"); the actions come with the abilities.
    struct ability_active_actions
    {
        bool has_auto_cast = false;
        action_targeting_type targeting_type = action_targeting_type::untargeted;

        friend bool operator==(const ability_active_actions&, const ability_active_actions&) = default;
    };

    // An ability a unit can use.
    // Read from its ".ability" file. So far where its levels come from and
    // what each unity level requires; the actions and the interface come
    // with the abilities.
    class ability_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::ability;
        // An ability has at most five levels.
        static constexpr u64 max_level_count = 5;

        ability_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        // "action_data_source" (none when absent), "level_source" (by name,
        // written when not fixed_level_0), the per-level list of the level
        // source ("min_required_unit_levels" for internal_level,
        // "total_required_unity_points" for a unity ability; at most five)
        // and "active_actions" when present.
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;
        // So far the level rules of internal_level and unity abilities: one
        // stated requirement per level of the data source.
        void validate(entity_definition_validation_params& params) const override;

        // The data source's level count, 1 without a data source.
        u64 get_level_count() const;

        resource_ptr<action_data_source_definition> action_data_source;
        ability_level_source level_source = ability_level_source::fixed_level_0;
        // The cumulative unity points that owning each level requires.
        std::vector<u64> total_required_unity_points;
        // The unit level each level of an internal_level ability requires,
        // 255 for none.
        std::vector<u8> min_required_unit_levels;
        std::optional<ability_active_actions> active_actions;

        bool has_active_action() const { return active_actions.has_value(); }
        bool has_auto_cast() const { return active_actions.has_value() && active_actions->has_auto_cast; }
    };
} // namespace velk
