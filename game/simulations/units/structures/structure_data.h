#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/planets/planet_plate.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <optional>

namespace velk
{
    class serializer;

    // Where a structure stands on its planet's rotating plate: its distance
    // from the planet centre and its angle relative to the plate's spin.
    struct structure_plate_position
    {
        f32 offset = 0.f;
        f32 spin = 0.f;

        friend bool operator==(const structure_plate_position&, const structure_plate_position&) = default;
    };

    // What the computer player keeps on a structure it builds.
    struct player_ai_build_structure_data
    {
        i32 priority = 0;
        bool can_scuttle_other_structures = false;

        friend bool operator==(const player_ai_build_structure_data&, const player_ai_build_structure_data&) = default;
    };

    // The component of a unit that can be a structure: whether it only
    // behaves like one (a pseudo structure, which takes no slot), the planet
    // or asteroid it belongs to and its place on the planet's plate.
    class structure_data
    {
      public:
        explicit structure_data(bool is_pseudo_structure) : _is_pseudo_structure(is_pseudo_structure) {}

        bool is_pseudo_structure() const { return _is_pseudo_structure; }

        unit* get_owner_planet() const { return _owner_planet; }
        void set_owner_planet(unit* planet) { _owner_planet = planet; }
        unit* get_attached_asteroid() const { return _attached_asteroid; }
        void set_attached_asteroid(unit* asteroid) { _attached_asteroid = asteroid; }

        // Computes the plate position from where the structure and the planet
        // are now, relative to the plate's current spin.
        void update_plate_position(const unit& planet);

        // False on an asteroid or without an owner planet; otherwise whether
        // the owner planet's plate is turning.
        bool is_plate_spin_changing() const;

        // The slots the structure's definition asks of its owner; a pseudo
        // structure takes none (asking is a programming error).
        i32 get_slots_required() const;

        // The teardown checks: detached from its planet, then from its
        // asteroid; a failure is reported.
        bool check_teardown() const;

        std::optional<structure_plate_position> plate_position;
        std::optional<velk::player_ai_build_structure_data> player_ai_build_structure_data;

        this_unit_ptr this_unit;

        friend void serialize(serializer& s, structure_data& data);

      private:
        bool _is_pseudo_structure;
        unit* _owner_planet = nullptr;
        unit* _attached_asteroid = nullptr;
    };

    // "is_pseudo_structure", "owner_planet", "attached_asteroid" (entity ids),
    // then the optional "plate_position" and "player_ai_build_structure_data".
    void serialize(serializer& s, structure_data& data);
    void serialize(serializer& s, structure_plate_position& position);
    void serialize(serializer& s, player_ai_build_structure_data& data);
} // namespace velk
