#pragma once

#include "engine/utility/integer_types.h"
#include "game/uniforms/unit_tag_uniforms.h"

#include <array>

namespace velk
{
    class unit_definition;
    class unit_tag;

    // How many units of each unit tag someone has: one counter per entry of
    // the unit tag uniforms, indexed by the tags' resolved indices.
    class unit_counts_by_tag
    {
      public:
        // Counts every tag of the definition, a tag listed twice twice.
        void add_unit(const unit_definition& definition);
        // Takes the definition's tags away again; a counter must not drop
        // below zero.
        void remove_unit(const unit_definition& definition);
        i64 get_count(const unit_tag& tag) const;

      private:
        std::array<i64, max_unit_tag_count> _unit_counts = {};
    };
} // namespace velk
