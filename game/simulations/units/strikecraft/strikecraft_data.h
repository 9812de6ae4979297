#pragma once

#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;

    // The component of a strikecraft launched from a carrier. Its slot and
    // flight come with the strikecraft.
    class strikecraft_data
    {
      public:
        explicit strikecraft_data(unit* owner_carrier = nullptr) : _owner_carrier(owner_carrier) {}
        // The carrier must have let the strikecraft go.
        ~strikecraft_data();

        strikecraft_data(const strikecraft_data&) = delete;
        strikecraft_data& operator=(const strikecraft_data&) = delete;

        unit* get_owner_carrier() const { return _owner_carrier; }
        void clear_owner_carrier() { _owner_carrier = nullptr; }

        // The strikecraft's per-run update.
        void update(simulation&) {}

        this_unit_ptr this_unit;

        // "owner_carrier".
        friend void serialize(serializer& s, strikecraft_data& data);
        // The carrier's id + the text checksum of its definition's name.
        friend u32 make_checksum(const strikecraft_data& data);

      private:
        unit* _owner_carrier;
    };

    void serialize(serializer& s, strikecraft_data& data);
    u32 make_checksum(const strikecraft_data& data);
} // namespace velk
