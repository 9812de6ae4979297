#pragma once

#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/queries/simulation_query_status.h"

namespace velk
{
    class simulation;
    class unit;

    // An ability of a unit or a player, used by hand or cast automatically.
    // So far its level and its auto-cast switch; its actions come with the
    // abilities.
    class ability final : public definition_entity<ability_definition>
    {
      public:
        static constexpr u8 no_level = 255;

        using definition_entity::definition_entity;

        // "level", written when the ability has one, and
        // "is_auto_cast_enabled", written when on.
        void serialize(serializer& s) override;
        // The level + 1 (0 without one), + 1 when auto-cast is on.
        void make_checksum(u32& checksum, checksum_trace* trace) const override;

        // The passive actions' run; the flag is false on the tick's run.
        void update_passive(simulation&, bool) {}
        // The active actions' run.
        void update_active(simulation&) {}

        // 255 when the ability has no level.
        u8 get_level() const { return _level; }
        bool has_level() const { return _level != no_level; }
        void set_level(simulation&, u8 level) { _level = level; }
        // The highest level: the data source's level count - 1, 0 without
        // levels.
        u8 get_max_level() const;

        // Whether the ability can be used now: ability_level_is_not_valid
        // without a level, else ok. The costs, cooldowns and targets come
        // with the abilities.
        simulation_query_status get_can_use_status() const;
        // The targeting of the active actions; untargeted without them.
        action_targeting_type get_targeting_type() const;
        // Each uses the ability when it has active actions of that targeting
        // and its check is ok, answering whether it was used. A use runs the
        // active actions, which come with the abilities.
        bool try_use_untargeted_ability(simulation& simulation);
        bool try_use_unit_targeted_ability(simulation& simulation, unit& target);
        bool try_use_position_targeted_ability(simulation& simulation, unit& target);
        bool try_use_line_targeted_ability(simulation& simulation, unit& target);

        bool is_auto_cast_enabled() const { return _is_auto_cast_enabled; }
        void set_is_auto_cast_enabled(bool enabled) { _is_auto_cast_enabled = enabled; }

      private:
        bool try_use(simulation& simulation, action_targeting_type targeting_type);

        u8 _level = no_level;
        bool _is_auto_cast_enabled = false;
    };
} // namespace velk
