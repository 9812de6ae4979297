#pragma once

#include "engine/utility/assert.h"

namespace velk
{
    class unit;

    // A component's link back to the unit that owns it: null until the unit
    // wires its components (unit::setup_this_unit), then set once.
    class this_unit_ptr
    {
      public:
        void set(unit* this_unit)
        {
            VELK_ASSERT(_ptr == nullptr);
            _ptr = this_unit;
        }

        unit* get() const { return _ptr; }
        unit* operator->() const { return _ptr; }
        explicit operator bool() const { return _ptr != nullptr; }

      private:
        unit* _ptr = nullptr;
    };
} // namespace velk
