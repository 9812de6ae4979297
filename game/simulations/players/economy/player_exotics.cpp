#include "game/simulations/players/economy/player_exotics.h"

#include "engine/utility/assert.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        bool is_exotic_held_for_research(const held_exotic& exotic, exotic_type_index type)
        {
            return exotic.type == type && exotic.reservation.has_value() &&
                   exotic.reservation->type == purchase_source_type::research_subject;
        }
    } // namespace

    bool player_exotics::can_release_research_reservation(exotic_type_index type) const
    {
        return std::any_of(held_exotics.begin(), held_exotics.end(),
                           [&](const held_exotic& exotic) { return is_exotic_held_for_research(exotic, type); });
    }

    void player_exotics::release_research_reservation(exotic_type_index type)
    {
        const auto found = std::find_if(held_exotics.rbegin(), held_exotics.rend(), [&](const held_exotic& exotic) {
            return is_exotic_held_for_research(exotic, type);
        });
        VELK_ASSERT(found != held_exotics.rend());
        if (found != held_exotics.rend())
        {
            found->reservation.reset();
        }
    }

    bool player_exotics::reserve_held_exotic(exotic_type_index type, const purchase_source& reservation)
    {
        const auto found = std::find_if(held_exotics.begin(), held_exotics.end(), [&](const held_exotic& exotic) {
            return exotic.type == type && !exotic.reservation.has_value();
        });
        if (found == held_exotics.end())
        {
            return false;
        }
        found->reservation = reservation;
        return true;
    }

    void player_exotics::make_can_build_exotic_query_with_market(simulation&, exotic_type_index type,
                                                                 const purchase_source& reservation)
    {
        build_requests.push_back({type, reservation});
    }
} // namespace velk
