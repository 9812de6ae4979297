#pragma once

#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;

    // The component of a unit that builds exotics. Its deliverables come
    // with the unit components.
    class exotic_factory
    {
      public:
        explicit exotic_factory(bool is_functional) : _is_functional(is_functional) {}

        bool is_functional() const { return _is_functional; }

        this_unit_ptr this_unit;

        // "is_functional".
        friend void serialize(serializer& s, exotic_factory& factory);

      private:
        bool _is_functional;
    };

    void serialize(serializer& s, exotic_factory& factory);
} // namespace velk
