#include "game/simulations/players/npc/npc_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/npc_rewards/npc_reward_definition.h"
#include "game/simulations/players/serialize_player_plain.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

#include <cmath>

#include <limits>

namespace velk
{
    namespace
    {
        u32 npc_simple_planet_tracks_checksum(const npc_definition& definition)
        {
            u32 sum = 0;
            for (const planet_track_level_definition& level : definition.simple_planet_tracks)
            {
                sum += make_checksum(level);
            }
            return sum;
        }

        u32 npc_market_checksum(const std::optional<npc_market_definition>& market)
        {
            return market.has_value() ? fletcher32_of(market->market_weight) : 0u;
        }
    } // namespace

    void serialize(serializer&, npc_auction_definition&) {}

    void serialize(serializer& s, npc_reputation_level_definition& level)
    {
        serialize(s, "influence_point_cost", level.influence_point_cost);
    }

    void serialize(serializer& s, npc_reputation_reward_definition& reward)
    {
        serialize_resource_ptr(s, "reward", reward.reward);
        serialize(s, "required_reputation_level", reward.required_reputation_level);
        serialize_i32_with_default(s, "influence_point_cost", reward.influence_point_cost, 0);
        serialize_float_with_default(s, "cooldown_duration", reward.cooldown_duration, 0.f);
        if (s.is_reading() && !std::isfinite(reward.cooldown_duration))
        {
            s.get_reader().add_error("cooldown_duration: must be finite");
            reward.cooldown_duration = 0.f;
        }
        serialize_optional(s, "required_asset_market", reward.required_asset_market);
    }

    void serialize(serializer& s, npc_reputation_definition& reputation)
    {
        serialize(s, "levels", reputation.levels);
        serialize_vector(s, "rewards", reputation.rewards, {}, npc_reputation_definition::max_reward_count);
    }

    u32 make_checksum(const npc_reputation_definition& reputation)
    {
        return make_list_checksum(reputation.levels,
                                  [](const npc_reputation_level_definition& level) {
                                      return static_cast<u32>(level.influence_point_cost);
                                  }) +
               make_list_checksum(reputation.rewards, [](const npc_reputation_reward_definition& reward) {
                   return make_text_checksum(reward.reward.get_id().get_text()) +
                          static_cast<u32>(reward.required_reputation_level) +
                          static_cast<u32>(reward.influence_point_cost) + fletcher32_of(reward.cooldown_duration) +
                          (reward.required_asset_market.has_value() ? static_cast<u32>(*reward.required_asset_market)
                                                                    : 0u);
               });
    }

    void validate_npc_reputation_definition(const npc_reputation_definition& reputation, validation_error_sink& errors)
    {
        std::array<bool, npc_reputation_definition::level_count> is_level_taken{};
        for (const npc_reputation_reward_definition& reward : reputation.rewards)
        {
            check_definition_id<npc_reward_definition>(errors, reward.reward.get_id());
            if (reward.influence_point_cost < 0)
            {
                errors.add_error("'influence_point_cost' must be >= 0");
            }
            if (reward.cooldown_duration < 0.f)
            {
                errors.add_error("'cooldown_duration' must be >= 0");
            }
            const i32 level = reward.required_reputation_level;
            if (level < 0 || level > npc_reputation_definition::max_level)
            {
                errors.add_error(fmt::format("required_reputation_level ({}) is out of bounds", level));
                continue;
            }
            if (is_level_taken[static_cast<u64>(level)])
            {
                errors.add_error(fmt::format("multiple reputation rewards found with same level ({})", level));
            }
            is_level_taken[static_cast<u64>(level)] = true;
        }
    }

    void serialize(serializer& s, npc_visual_definition& visual)
    {
        serialize(s, "name", visual.name);
    }

    void serialize(serializer& s, npc_market_definition& market)
    {
        serialize_finite(s, "market_weight", market.market_weight);
    }

    void serialize(serializer& s, npc_definition& definition)
    {
        serialize_bool_with_default(s, "start_allied_to_playable_players", definition.start_allied_to_playable_players,
                                    false);
        serialize_bool_with_default(s, "start_allied_to_other_npc_players",
                                    definition.start_allied_to_other_npc_players, false);
        serialize_bool_with_default(s, "start_allied_to_militia_npc_players",
                                    definition.start_allied_to_militia_npc_players, false);
        serialize_optional_vector(s, "auctions", definition.auctions);
        serialize_optional_vector(s, "simple_can_ever_be_colonized_planet_types",
                                  definition.simple_can_ever_be_colonized_planet_types);
        serialize_i32_with_default(s, "simple_planet_level", definition.simple_planet_level,
                                   npc_definition::no_simple_planet_level);
        serialize_player_plain(s, "simple_planet_tracks", [&definition](serializer& s, std::string_view key) {
            serialize_player_plain_records_by_name<planet_track_type>(s, key, definition.simple_planet_tracks);
        });
        detail::serialize_with_default_using(
            s, "simple_trade_capacity", definition.simple_trade_capacity, trade_points{},
            [](serializer& s, std::string_view key, trade_points& points) { serialize_object(s, key, points); });
        serialize_optional_vector(s, "visuals", definition.visuals);
        serialize_optional(s, "metal_market", definition.metal_market);
        serialize_optional(s, "crystal_market", definition.crystal_market);
        serialize_optional(s, "exotic_market", definition.exotic_market);
        serialize_optional(s, "reputation", definition.reputation);
        serialize_float_with_default(s, "break_alliance_duration", definition.break_alliance_duration, 0.f);
        if (s.is_reading() && !(definition.break_alliance_duration >= 0.f &&
                                definition.break_alliance_duration <= std::numeric_limits<f32>::max()))
        {
            s.get_reader().add_error("break_alliance_duration: must be finite and >= 0");
            definition.break_alliance_duration = 0.f;
        }
    }

    u32 make_checksum_npc_definition(const npc_definition& definition)
    {
        return static_cast<u32>(definition.start_allied_to_playable_players) +
               static_cast<u32>(definition.start_allied_to_other_npc_players) +
               static_cast<u32>(definition.start_allied_to_militia_npc_players) +
               make_list_checksum(definition.auctions, [](const npc_auction_definition&) { return 0u; }) +
               make_list_checksum(definition.simple_can_ever_be_colonized_planet_types,
                                  [](const std::string& name) { return make_text_checksum(name); }) +
               static_cast<u32>(definition.simple_planet_level) + npc_simple_planet_tracks_checksum(definition) +
               make_checksum(definition.simple_trade_capacity) + npc_market_checksum(definition.metal_market) +
               npc_market_checksum(definition.crystal_market) + npc_market_checksum(definition.exotic_market) +
               (definition.reputation.has_value() ? 1u + make_checksum(*definition.reputation) : 0u) +
               fletcher32_of(definition.break_alliance_duration);
    }
} // namespace velk
