#pragma once

#include "engine/collections/collection_functions.h"
#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <array>
#include <vector>

namespace velk
{
    class unit_item;

    inline constexpr u32 player_modifier_type_count = 44;

    // For each of the player modifier types, the unit items that change it,
    // in the order they were added. The modifier values come with the player
    // economy.
    class player_modifier_sources
    {
      public:
        // The item must not be a source of the type yet; a type of 44 or more
        // is out of range and refused.
        void add_unit_item_source(u32 modifier_type, unit_item* item)
        {
            if (VELK_CHECK(modifier_type < player_modifier_type_count))
            {
                add_unique(_unit_item_sources[modifier_type], item);
            }
        }

        // The item must be a source of the type.
        void remove_unit_item_source(u32 modifier_type, unit_item* item)
        {
            if (VELK_CHECK(modifier_type < player_modifier_type_count))
            {
                remove_value(_unit_item_sources[modifier_type], item);
            }
        }

        const std::vector<unit_item*>& get_unit_item_sources(u32 modifier_type) const
        {
            static const std::vector<unit_item*> no_sources;
            return VELK_CHECK(modifier_type < player_modifier_type_count) ? _unit_item_sources[modifier_type]
                                                                          : no_sources;
        }

      private:
        std::array<std::vector<unit_item*>, player_modifier_type_count> _unit_item_sources;
    };
} // namespace velk
