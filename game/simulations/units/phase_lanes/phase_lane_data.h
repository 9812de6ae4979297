#pragma once

#include "game/simulations/players/player_index.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/gravity_wells/pip_group.h"
#include "game/simulations/units/phase_lanes/phase_lane_params.h"
#include "game/simulations/units/phase_lanes/phase_lane_player_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_unit_group.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <string>
#include <vector>

namespace velk
{
    class serializer;
    class simulation;
    class simulation_players;

    // The component of a phase lane: the two gravity wells it joins, its
    // type, the units travelling it and their groups, one record per player
    // and its deletion mark.
    class phase_lane_data
    {
      public:
        phase_lane_data() = default;
        ~phase_lane_data();
        // The lane's teardown checks: no travellers, no unit groups and no
        // unit in its pip groups; a failure is reported.
        bool check_teardown() const;
        phase_lane_data(const phase_lane_data&) = delete;
        phase_lane_data& operator=(const phase_lane_data&) = delete;

        // Joins the params' two distinct wells; star, stabilized and ability
        // lanes are known to every player from the start.
        void setup(const phase_lane_params& params, simulation_tick creation_tick, const simulation_players& players);

        unit* get_gravity_well_a() const { return _gravity_well_a; }
        unit* get_gravity_well_b() const { return _gravity_well_b; }
        phase_lane_type get_type() const { return _type; }
        player_index get_spawner_player_index() const { return _spawner_player_index; }
        simulation_tick get_creation_tick() const { return _creation_tick; }
        // The tick at which the lane was marked; none while it is live.
        simulation_tick get_marked_for_delete_tick() const { return _is_marked_for_delete_tick; }
        bool is_marked_for_delete() const { return _is_marked_for_delete_tick.has_value(); }
        // Marks or unmarks the lane at the current tick; both ends hear of it.
        void set_is_marked_for_delete(simulation& simulation, bool is_marked);

        // The edge-to-edge distance of the two wells (negative when their
        // areas overlap).
        f64 get_length() const;
        unit* get_other_gravity_well(const unit* gravity_well) const;
        bool has_gravity_well(const unit* gravity_well) const
        {
            return gravity_well == _gravity_well_a || gravity_well == _gravity_well_b;
        }

        // Whether the player may not travel the lane.
        bool is_blocked_for_player(simulation& simulation, player_index index) const;

        const std::vector<unit*>& get_units() const { return _units; }
        // The HUD's pips of the lane for the client's viewer: neither saved
        // nor checksummed.
        pip_group_set pip_groups;
        void add_unit(unit& added);
        void remove_unit(unit& removed);
        const std::vector<phase_lane_unit_group>& get_unit_groups() const { return _unit_groups; }
        void add_unit_to_unit_group(unit& added);
        void remove_unit_from_unit_group(unit& removed);
        void remove_empty_unit_groups(simulation& simulation);
        // Every player record hears of the unit; the well is the one the
        // unit arrives in or leaves (or none).
        void add_unit_to_player_datas(simulation& simulation, unit& added, unit* gravity_well);
        void remove_unit_from_player_datas(simulation& simulation, unit& removed, unit* gravity_well);

        // The record of the index; an index beyond the array is reported and
        // gives none.
        phase_lane_player_data* get_player_data(player_index index);
        const std::vector<phase_lane_player_data>& get_player_data_array() const { return _player_data_array; }
        // Makes room for a player that joined after the lane was made.
        void add_player(player& joined);

        // The lane unit is released: both ends forget it and every traveller
        // is left unattached, heading for its destination.
        void on_lane_released(simulation& simulation);

        this_unit_ptr this_unit;

        // After a read: the ends and travellers are checked; false with the
        // error on the first problem.
        [[nodiscard]] bool check_loaded(const unit& self, std::string* error) const;
        // After a refused read: lets go of every unit it lists without
        // telling anyone.
        void forget_loaded_units();

        friend void serialize(serializer& s, phase_lane_data& data);
        friend u32 make_checksum(const phase_lane_data& data);

      private:
        simulation_tick _creation_tick;
        phase_lane_type _type = phase_lane_type::normal;
        player_index _spawner_player_index;
        unit* _gravity_well_a = nullptr;
        unit* _gravity_well_b = nullptr;
        std::vector<unit*> _units;
        simulation_tick _is_marked_for_delete_tick;
        std::vector<phase_lane_player_data> _player_data_array;
        std::vector<phase_lane_unit_group> _unit_groups;
        bool _initial_is_existence_known = false;
    };

    // "creation_tick", "type" (by name), "spawner_player_index", "gravity_well_a", "gravity_well_b",
    // "units", "is_marked_for_delete_tick", "player_data_array", "unit_groups".
    void serialize(serializer& s, phase_lane_data& data);
    u32 make_checksum(const phase_lane_data& data);
} // namespace velk
