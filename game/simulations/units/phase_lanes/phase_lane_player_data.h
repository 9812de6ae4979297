#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class player;
    class serializer;
    class unit;

    // One player's knowledge of a phase lane and its own units on it that
    // make the lane detected.
    class phase_lane_player_data
    {
      public:
        phase_lane_player_data() = default;
        // No provider may be left.
        ~phase_lane_player_data();
        // The moved-from record is left empty (it takes this one's state).
        phase_lane_player_data(phase_lane_player_data&& other) noexcept { swap_state(other); }
        phase_lane_player_data& operator=(phase_lane_player_data&& other) noexcept
        {
            swap_state(other);
            return *this;
        }

        player* get_player() const { return _player; }
        void set_player(player* player) { _player = player; }

        bool is_existence_known = false;
        u32 best_detection_provided_by_this_player = 0;
        u32 best_detection_provided_by_allied_players = 0;
        bool is_fully_detected() const;
        // Bumped whenever what a fully detecting player sees here changed.
        u64 detection_revision = 0;

        // The unit (not dead) entered or left the lane; its own units
        // provide the player's detection of it.
        void add_unit(unit& added);
        void remove_unit(unit& removed);

        const std::vector<unit*>& get_alive_owned_full_detection_provided_units() const
        {
            return _alive_owned_full_detection_provided_units;
        }
        const std::vector<unit*>& get_alive_owned_self_detection_provided_units() const
        {
            return _alive_owned_self_detection_provided_units;
        }
        u64 get_provide_detection_ref_count() const { return _provide_detection_ref_count; }

        friend void serialize(serializer& s, phase_lane_player_data& data);
        friend u32 make_checksum(const phase_lane_player_data& data);

      private:
        friend class phase_lane_data;
        void swap_state(phase_lane_player_data& other) noexcept;
        player* _player = nullptr;
        std::vector<unit*> _alive_owned_full_detection_provided_units;
        std::vector<unit*> _alive_owned_self_detection_provided_units;
        u64 _provide_detection_ref_count = 0;
    };

    // "player", "is_existence_known", "detection_state", "last_known_culture_data",
    // "alive_owned_full_detection_provided_units", "alive_owned_self_detection_provided_units",
    // "provide_detection_ref_count".
    void serialize(serializer& s, phase_lane_player_data& data);
    u32 make_checksum(const phase_lane_player_data& data);
} // namespace velk
