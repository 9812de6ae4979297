#pragma once

#include "engine/utility/integer_types.h"
#include "game/uniforms/unit_tag_uniforms.h"

#include <array>

#include <string_view>

namespace velk
{
    class serializer;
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

        // An object under the key holding "unit_counts", the twenty counts
        // in tag order. A negative count read is a reader error and reads
        // as 0.
        friend void serialize_unit_counts_by_tag(serializer& s, std::string_view key, unit_counts_by_tag& counts);
        // Position-weighted over the twenty counts: F(count), 1 when 0.
        friend u32 make_checksum_unit_counts_by_tag(const unit_counts_by_tag& counts);
        // Whether every count is 0.
        bool is_empty() const;

      private:
        std::array<i64, max_unit_tag_count> _unit_counts = {};
    };

    void serialize_unit_counts_by_tag(serializer& s, std::string_view key, unit_counts_by_tag& counts);
    u32 make_checksum_unit_counts_by_tag(const unit_counts_by_tag& counts);
} // namespace velk
