#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;
    struct destination;

    // The component of a unit that builds units (a factory, a planet). So far
    // what the units registry and the tick call; the build queue, rally
    // points and deliveries come with the unit factories.
    class unit_factory
    {
      public:
        explicit unit_factory(bool is_functional) : _is_functional(is_functional) {}

        bool is_functional() const { return _is_functional; }

        // The factory's rally point unit; none until one is set.
        unit* get_rally_point() const { return _rally_point; }

        // Advances the front deliverable and delivers finished units.
        void update(simulation&, f32) {}
        // Takes a unit the factory built and sends it on.
        void handle_built_unit(simulation&, unit&, const destination*, unit*) {}
        // Gives the factory its own rally point when its definition calls for one.
        void set_default_rally_point(simulation&) {}

        this_unit_ptr this_unit;

        // "is_functional", "rally_point".
        friend void serialize(serializer& s, unit_factory& factory);
        // b(functional) + the rally point's id.
        friend u32 make_checksum(const unit_factory& factory);

      private:
        bool _is_functional;
        unit* _rally_point = nullptr;
    };

    void serialize(serializer& s, unit_factory& factory);
    u32 make_checksum(const unit_factory& factory);
} // namespace velk
