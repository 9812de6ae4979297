#pragma once

#include "engine/utility/integer_types.h"

#include <map>
#include <string>
#include <string_view>

namespace velk
{
    class serializer;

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
        // Whether the unit holds the mutation (a positive count). Suppression
        // comes with the mutations.
        bool holds(std::string_view mutation) const;

        // "mutation_ref_counts" (an array of entries: "mutation", "count"),
        // then "version". Until the mutations land nothing adds one, and the
        // release of a unit relies on that: data holding mutations is a
        // reader error.
        friend void serialize(serializer& s, unit_mutations& mutations);
        // The ordered sum over the entries of (the mutation's text checksum
        // + its count) + the version.
        friend u32 make_checksum(const unit_mutations& mutations);

      private:
        std::map<std::string, u32> _mutation_ref_counts;
        u32 _version = 1;
    };

    void serialize(serializer& s, unit_mutations& mutations);
    u32 make_checksum(const unit_mutations& mutations);
} // namespace velk
