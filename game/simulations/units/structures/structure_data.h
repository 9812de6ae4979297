#pragma once

#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;

    // The component of a unit that can be a structure: whether it only
    // behaves like one (a pseudo structure) and the planet it stands on.
    // The rest comes with the structures.
    class structure_data
    {
      public:
        explicit structure_data(bool is_pseudo_structure) : _is_pseudo_structure(is_pseudo_structure) {}

        bool is_pseudo_structure() const { return _is_pseudo_structure; }

        unit* get_owner_planet() const { return _owner_planet; }
        void set_owner_planet(unit* planet) { _owner_planet = planet; }

        this_unit_ptr this_unit;

        // "is_pseudo_structure", "owner_planet".
        friend void serialize(serializer& s, structure_data& data);

      private:
        bool _is_pseudo_structure;
        unit* _owner_planet = nullptr;
    };

    void serialize(serializer& s, structure_data& data);
} // namespace velk
