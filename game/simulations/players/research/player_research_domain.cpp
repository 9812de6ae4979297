#include "game/simulations/players/research/player_research_domain.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_object.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/serialization/serialize_with_default.h"
#include "engine/utility/assert.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace velk
{
    bool player_research_domain::is_tier_acquiring(u32 tier) const
    {
        return is_tier_valid(tier) && tiers[tier].status == player_research_tier_status::acquiring;
    }

    bool player_research_domain::is_tier_acquired(u32 tier) const
    {
        return is_tier_valid(tier) && tiers[tier].status == player_research_tier_status::acquired;
    }

    std::optional<u32> player_research_domain::get_highest_acquired_tier(bool count_acquiring) const
    {
        std::optional<u32> highest;
        for (u32 tier = 0; tier < tiers.size(); ++tier)
        {
            const player_research_tier_status status = tiers[tier].status;
            const bool counts = status == player_research_tier_status::acquired ||
                                (count_acquiring && status == player_research_tier_status::acquiring);
            if (!counts)
            {
                break;
            }
            highest = tier;
        }
        return highest;
    }

    std::optional<u32> player_research_domain::update_acquiring_tier(f32 elapsed_seconds, bool has_infinite_points,
                                                                     bool is_instant)
    {
        const auto acquiring = std::find_if(tiers.begin(), tiers.end(), [](const player_research_tier& each) {
            return each.status == player_research_tier_status::acquiring;
        });
        if (acquiring == tiers.end())
        {
            return std::nullopt;
        }
        const u32 tier = static_cast<u32>(acquiring - tiers.begin());
        player_research_tier& state = *acquiring;
        // Acquisition waits while the current points are below the tier's
        // requirement, and for the tier below.
        if (!has_infinite_points && std::floor(research_points) < state.required_research_points)
        {
            return std::nullopt;
        }
        if (tier > 0 && tiers[tier - 1].status != player_research_tier_status::acquired)
        {
            return std::nullopt;
        }
        if (!is_instant)
        {
            state.acquiring_percentage +=
                std::fabs(state.acquire_time) > 0.0001f ? elapsed_seconds / state.acquire_time : elapsed_seconds;
            if (state.acquiring_percentage < 1.f)
            {
                return std::nullopt;
            }
        }
        state.status = player_research_tier_status::acquired;
        state.acquiring_percentage = 1.f;
        return tier;
    }

    void player_research_domain::start_acquire_tier(u32 tier)
    {
        VELK_ASSERT(is_tier_valid(tier) && tiers[tier].status == player_research_tier_status::not_acquired);
        tiers[tier].status = player_research_tier_status::acquiring;
    }

    simulation_query_status player_research_domain::cancel_acquire_tier(bool has_player_lost, u32 tier)
    {
        if (!is_tier_valid(tier))
        {
            return simulation_query_status_type::research_tier_is_invalid;
        }
        if (has_player_lost)
        {
            return simulation_query_status_type::player_lost;
        }
        if (!is_tier_acquiring(tier))
        {
            return simulation_query_status_type::research_tier_not_acquiring;
        }
        tiers[tier].status = player_research_tier_status::not_acquired;
        tiers[tier].acquiring_percentage = 0.f;
        return simulation_query_status_type::ok;
    }

    void serialize(serializer& s, player_research_tier& tier)
    {
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            u32 status = 0;
            r.read_u32("status", status, {});
            if (status <= static_cast<u32>(player_research_tier_status::acquired))
            {
                tier.status = static_cast<player_research_tier_status>(status);
            }
            else
            {
                r.add_enum_out_of_range_error("status", status);
            }
        }
        else
        {
            s.get_writer().write_u32("status", static_cast<u32>(tier.status), {});
        }
        serialize_finite(s, "acquiring_percentage", tier.acquiring_percentage);
    }

    void serialize(serializer& s, player_research_domain& domain)
    {
        serialize(s, "tiers", domain.tiers);
        for (const auto& [key, value] :
             {std::pair<std::string_view, f32*>{"research_points", &domain.research_points},
              std::pair<std::string_view, f32*>{"future_research_points", &domain.future_research_points},
              std::pair<std::string_view, f32*>{"rate_additive", &domain.rate_additive},
              std::pair<std::string_view, f32*>{"rate_scalar", &domain.rate_scalar}})
        {
            detail::serialize_with_default_using(
                s, key, *value, 0.f,
                [](serializer& s, std::string_view key, f32& read) { serialize_finite(s, key, read); });
        }
    }
} // namespace velk
