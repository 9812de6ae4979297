#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/core/double3.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <optional>
#include <vector>

namespace velk
{
    class player;
    class random_stream;
    class serializer;
    class simulation;
    class unit_definition;

    // What a planet keeps for one player. Its fields come with the planets.
    struct planet_player_data
    {
    };

    // The component of a planet. So far its health and shields, the values
    // they restore towards, and the steps the tick runs on it; the tracks,
    // structures, bombing and garrisons come with the planets.
    class planet_data
    {
      public:
        // One per-player record for each player of the simulation and ten
        // more.
        explicit planet_data(u64 player_data_count);

        // One fresh per-player record for each of the count (after a read,
        // once the players are known).
        void reset_player_data(u64 player_data_count);

        const std::vector<planet_player_data>& get_player_data_array() const { return _player_data_array; }

        void update_bombing_recovery(simulation&) {}
        void update_owned_planet(simulation&) {}
        void spawn_structure_builder_ships(simulation&) {}
        void update_structure_building(simulation&, f32) {}
        void update_track_upgrades(simulation&, f32) {}
        void refresh_derived_values() {}
        void update_scuttle(simulation&) {}
        // The structures of the planet changed.
        void handle_structures_changed() {}

        // The most unfinished structures a planet holds at once.
        static constexpr u64 max_unfinished_structure_count = 100;

        // Starts an unfinished structure of the definition for the player at
        // the position: ok, or why not. So far a planet refuses only a
        // definition that is no structure to build and a full queue; the
        // build queries (slots, prices, places) come with the planets'
        // structures.
        simulation_query_status try_build_structure_at(simulation& simulation, const unit_definition& definition,
                                                       player& owner, const double3& position);
        // A place for a structure of the definition: one heading drawn from
        // the stream, around the near unit when there is one, else around
        // the planet. The position queries come with the planets'
        // structures.
        std::optional<double3> find_structure_build_position(random_stream& stream, const unit_definition& definition,
                                                             const unit* near) const;
        // The player's first real structure on the planet, in unit order.
        unit* find_structure_of_player(const simulation& simulation, const player& owner) const;

        bool is_structure_plate_spin_changing() const { return _is_structure_plate_spin_changing; }
        void set_is_structure_plate_spin_changing(bool is_changing) { _is_structure_plate_spin_changing = is_changing; }
        void update_structure_plate_spin(simulation&, f32) {}
        // The plate's spin now, radians in [0, 2 pi].
        f32 current_structure_plate_spin = 0.f;
        // The spin the plate turns toward, in [0, 2 pi].
        f32 destination_structure_plate_spin = 0.f;

        // The maxima and restore rates (per second) of the planet's health
        // and shields; the development tracks and planet modifiers will give
        // them.
        f32 get_max_health_points() const { return max_health_points; }
        f32 max_health_points = 0.f;
        f32 health_points_restore_rate = 0.f;
        f32 max_shield_points = 0.f;
        f32 shield_points_restore_rate = 0.f;

        f32 current_health_points = 0.f;
        f32 current_shield_points = 0.f;
        bool is_recovering_from_bombing = false;

        this_unit_ptr this_unit;

        // "max_health_points", "health_points_restore_rate",
        // "max_shield_points", "shield_points_restore_rate",
        // "current_health_points", "current_shield_points",
        // "is_recovering_from_bombing", "is_structure_plate_spin_changing".
        // The per-player records are made again after a read.
        friend void serialize(serializer& s, planet_data& data);
        // F of each of the six values, b(recovering from bombing),
        // b(plate spin changing) and F(the per-player record count as a
        // 64-bit value).
        friend u32 make_checksum(const planet_data& data);

      private:
        std::vector<planet_player_data> _player_data_array;
        bool _is_structure_plate_spin_changing = false;
    };

    void serialize(serializer& s, planet_data& data);
    u32 make_checksum(const planet_data& data);
} // namespace velk
