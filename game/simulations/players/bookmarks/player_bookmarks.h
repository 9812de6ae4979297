#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"

#include <array>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;
    struct player_bookmark_change;

    inline constexpr std::size_t player_bookmark_page_count = 5;

    // A player's bookmark pages: gravity-well fixtures and fleets the HUD's
    // bookmark bar shows. Every entry counts in its unit's bookmark reference
    // count.
    class player_bookmarks
    {
      public:
        struct page
        {
            std::vector<unit*> units;
        };

        explicit player_bookmarks(player* this_player) : _this_player(this_player) {}
        // Every page must be empty.
        ~player_bookmarks();

        player_bookmarks(const player_bookmarks&) = delete;
        player_bookmarks& operator=(const player_bookmarks&) = delete;

        // Applies a change made by the player's HUD, on every peer. Changes
        // come from peers: one without a page, with a page of 5 or more, a
        // remove or move without an index or a move without a target page
        // does nothing, as do NPC players' changes.
        void apply_change(simulation& simulation, const player_bookmark_change& change);

        // Inserts the unit at the index (the end for none or past the end);
        // false for a unit that is neither a fixture nor a fleet, a page that
        // is none or 5 or more, or a unit already on the page.
        bool insert(named_integral<u64> page_index, named_integral<u64> index, unit& bookmarked);

        u64 get_page_size(u64 page_index) const;
        // None at or past the end.
        unit* get_unit(u64 page_index, u64 index) const;

        // A unit left the game: each entry of it takes a replacement where
        // there is one, or goes.
        void remove_unit(simulation& simulation, unit& lost);
        // The unit that takes a lost unit's place, none without one.
        unit* find_replacement_unit(unit& lost) const;

        const std::array<page, player_bookmark_page_count>& get_pages() const { return _pages; }

        // "pages": five objects with "units" (ids).
        friend void serialize(serializer& s, player_bookmarks& bookmarks);
        // Lets go of every entry (teardown and discarded reads).
        void clear();
        u32 make_checksum() const;

      private:
        void erase_entry(u64 page_index, std::size_t position);

        player* _this_player;
        std::array<page, player_bookmark_page_count> _pages;
    };

    // "units" (ids).
    void serialize(serializer& s, player_bookmarks::page& page);
    void serialize(serializer& s, player_bookmarks& bookmarks);
} // namespace velk
