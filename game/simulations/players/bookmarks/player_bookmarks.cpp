#include "game/simulations/players/bookmarks/player_bookmarks.h"

#include "engine/collections/collection_functions.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/bookmarks/player_bookmark_change.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/unit.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        bool can_be_bookmarked(const unit& candidate)
        {
            return candidate.get_gravity_well_fixture_data() != nullptr || candidate.is_fleet();
        }

        void increment_bookmark_count(unit& bookmarked)
        {
            ++bookmarked.get_user_interface_data()._player_bookmark_ref_count;
        }

        void decrement_bookmark_count(unit& bookmarked)
        {
            u32& count = bookmarked.get_user_interface_data()._player_bookmark_ref_count;
            if (VELK_CHECK(count > 0))
            {
                --count;
            }
        }

    } // namespace

    player_bookmarks::~player_bookmarks()
    {
        for (const page& each : _pages)
        {
            VELK_ASSERT(each.units.empty());
        }
    }

    void player_bookmarks::apply_change(simulation& simulation, const player_bookmark_change& change)
    {
        if (_this_player->is_npc() || change.page >= player_bookmark_page_count)
        {
            return;
        }
        switch (change.type)
        {
        case player_bookmark_change_type::add:
            if (unit* added = simulation.get_units().find_unit(change.unit_id))
            {
                insert(named_integral<u64>(change.page), change.index, *added);
            }
            return;
        case player_bookmark_change_type::remove:
        case player_bookmark_change_type::move: {
            if (!change.index.has_value())
            {
                return;
            }
            const bool is_move = change.type == player_bookmark_change_type::move;
            if (is_move &&
                (!change.move_to_page.has_value() || change.move_to_page.value() >= player_bookmark_page_count))
            {
                return;
            }
            std::vector<unit*>& units = _pages[change.page].units;
            if (change.index.value() >= units.size())
            {
                return;
            }
            unit* moved = units[change.index.value()];
            erase_entry(change.page, change.index.value());
            if (is_move)
            {
                insert(change.move_to_page, change.move_to_index, *moved);
            }
            return;
        }
        case player_bookmark_change_type::count:
            return;
        }
    }

    bool player_bookmarks::insert(named_integral<u64> page_index, named_integral<u64> index, unit& bookmarked)
    {
        VELK_ASSERT(!_this_player->is_npc());
        if (!can_be_bookmarked(bookmarked) || !page_index.has_value() ||
            page_index.value() >= player_bookmark_page_count)
        {
            return false;
        }
        std::vector<unit*>& units = _pages[page_index.value()].units;
        if (contains(units, &bookmarked))
        {
            return false;
        }
        const std::size_t position =
            index.has_value() ? static_cast<std::size_t>(std::min<u64>(index.value(), units.size())) : units.size();
        units.insert(units.begin() + static_cast<std::ptrdiff_t>(position), &bookmarked);
        increment_bookmark_count(bookmarked);
        return true;
    }

    u64 player_bookmarks::get_page_size(u64 page_index) const
    {
        return page_index < player_bookmark_page_count ? _pages[page_index].units.size() : 0;
    }

    unit* player_bookmarks::get_unit(u64 page_index, u64 index) const
    {
        if (page_index >= player_bookmark_page_count || index >= _pages[page_index].units.size())
        {
            return nullptr;
        }
        return _pages[page_index].units[static_cast<std::size_t>(index)];
    }

    void player_bookmarks::erase_entry(u64 page_index, std::size_t position)
    {
        std::vector<unit*>& units = _pages[page_index].units;
        decrement_bookmark_count(*units[position]);
        units.erase(units.begin() + static_cast<std::ptrdiff_t>(position));
    }

    void player_bookmarks::remove_unit(simulation&, unit& lost)
    {
        for (std::size_t page_index = 0; page_index < _pages.size(); ++page_index)
        {
            std::vector<unit*>& units = _pages[page_index].units;
            const auto found = std::find(units.begin(), units.end(), &lost);
            if (found == units.end())
            {
                continue;
            }
            decrement_bookmark_count(lost);
            unit* replacement = find_replacement_unit(lost);
            if (replacement != nullptr && !contains(units, replacement))
            {
                *found = replacement;
                increment_bookmark_count(*replacement);
            }
            else
            {
                units.erase(found);
            }
        }
    }

    unit* player_bookmarks::find_replacement_unit(unit& lost) const
    {
        if (lost.get_gravity_well_fixture_data() != nullptr)
        {
            return nullptr;
        }
        unit* gravity_well = lost.is_gravity_well() ? &lost : lost.get_current_gravity_well();
        const player* owner = lost.get_owner_player();
        if (gravity_well == nullptr || owner == nullptr)
        {
            return nullptr;
        }
        // The well's own unit list and the HUD's selection groups come with
        // the gravity wells and the user interface: the owner's units in the
        // well are the candidates, and the first stands for one of the same
        // group.
        for (unit* candidate : owner->units.get_all_units())
        {
            if (candidate != &lost && candidate->get_current_gravity_well() == gravity_well &&
                !candidate->get_health().is_dead() && candidate->get_gravity_well_fixture_data() == nullptr &&
                candidate->get_asteroid_data() == nullptr && !candidate->is_fleet() &&
                (!candidate->is_structure() || candidate->is_pseudo_structure()))
            {
                return candidate;
            }
        }
        return nullptr;
    }

    void serialize(serializer& s, player_bookmarks::page& page)
    {
        serialize_entity_ptr_vector(s, "units", page.units);
    }

    void serialize(serializer& s, player_bookmarks& bookmarks)
    {
        serialize(s, "pages", bookmarks._pages);
    }

    void player_bookmarks::clear()
    {
        for (page& each : _pages)
        {
            for (unit* bookmarked : each.units)
            {
                decrement_bookmark_count(*bookmarked);
            }
            each.units.clear();
        }
    }

    u32 player_bookmarks::make_checksum() const
    {
        return make_list_checksum(_pages, [](const page& each) { return checksum_entity_ids(each.units); });
    }
} // namespace velk
