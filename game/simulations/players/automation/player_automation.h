#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/automation/player_automation_feature.h"

#include <array>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;

    // What a human player lets the game do for it: one switch per feature,
    // and the units whose free ability points it spends.
    class player_automation
    {
      public:
        // One automation step for the owner's planets: one of the enabled
        // tracks drawn from the simulation's stream (nothing drawn when none
        // is), then its upgrade started on the best planet for it, as long
        // as the owner keeps the uniforms' reserve of every asset.
        void auto_upgrade_planet_tracks(simulation& simulation, player& owner);

        bool is_feature_enabled(player_automation_feature feature) const;
        void set_feature_enabled(player_automation_feature feature, bool is_enabled);
        // Inverts the feature's switch; the count changes nothing.
        void toggle_feature(player_automation_feature feature);

        const std::vector<unit*>& get_auto_level_up_abilities_units() const { return _auto_level_up_abilities_units; }

        // "is_feature_enabled" (exactly six), "auto_level_up_abilities_units".
        friend void serialize(serializer& s, player_automation& automation);
        // The switches weighted by their position, then the units' ids.
        friend u32 make_checksum(const player_automation& automation);

      private:
        std::array<bool, static_cast<std::size_t>(player_automation_feature::count)> _is_feature_enabled{};
        std::vector<unit*> _auto_level_up_abilities_units;
    };

    void serialize(serializer& s, player_automation& automation);
    u32 make_checksum(const player_automation& automation);
} // namespace velk
