#pragma once

#include "engine/utility/integer_types.h"

#include <map>
#include <string>

namespace velk
{
    // The mutations a unit holds, each with its reference count, and a
    // version that grows with every change. The rules come with the unit
    // components.
    class unit_mutations
    {
      public:
        // Every mutation must have been removed.
        ~unit_mutations();

        u32 get_version() const { return _version; }
        bool empty() const { return _mutation_ref_counts.empty(); }

      private:
        std::map<std::string, u32> _mutation_ref_counts;
        u32 _version = 1;
    };
} // namespace velk
