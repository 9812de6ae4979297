#include "game/simulations/players/npc/npc_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/npc_rewards/npc_reward_definition.h"
#include "game/simulations/players/serialize_player_plain.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

#include <cmath>

#include <fmt/format.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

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

        u32 npc_market_checksum(const std::optional<npc_asset_market_definition>& market)
        {
            return market.has_value() ? fletcher32_of(market->market_weight) + fletcher32_of(market->sell_price) +
                                            fletcher32_of(market->buy_price)
                                      : 0u;
        }

        u32 npc_market_checksum(const std::optional<npc_exotic_market_definition>& market)
        {
            if (!market.has_value())
            {
                return 0u;
            }
            return fletcher32_of(market->market_weight) +
                   make_list_checksum(market->exotic_types, [](const auto& entry) {
                       return make_text_checksum(entry.first) + fletcher32_of(entry.second.sell_credits_amount);
                   });
        }

        // One entry of an exotic market's list as it is written.
        struct npc_exotic_market_entry
        {
            std::string exotic_name;
            npc_exotic_market_exotic_type_definition exotic_definition;
        };

        void serialize(serializer& s, npc_exotic_market_entry& entry)
        {
            serialize(s, "exotic_name", entry.exotic_name);
            begin_object(s, "exotic_definition");
            serialize_finite(s, "sell_credits_amount", entry.exotic_definition.sell_credits_amount);
            end_object(s);
        }
    } // namespace

    std::string_view to_string(npc_auction_constraint constraint)
    {
        switch (constraint)
        {
        case npc_auction_constraint::is_metal_market:
            return "is_metal_market";
        case npc_auction_constraint::is_crystal_market:
            return "is_crystal_market";
        default:
            VELK_ASSERT(false);
            return "???";
        }
    }

    std::string_view to_string(npc_event_type type)
    {
        VELK_ASSERT(type == npc_event_type::raid);
        return type == npc_event_type::raid ? "raid" : "???";
    }

    void serialize(serializer& s, npc_auction_penalty& penalty)
    {
        serialize_resource_ptr_with_default(s, "description", penalty.description, "");
        serialize(s, "levels", penalty.levels);
    }

    const npc_reward_definition* npc_auction_definition::get_reward_at_level(i32 level) const
    {
        VELK_ASSERT(level >= 0 && static_cast<u64>(level) < rewards.size());
        if (level < 0 || static_cast<u64>(level) >= rewards.size())
        {
            return nullptr;
        }
        const resource_ptr<npc_reward_definition>& reward = rewards[static_cast<std::size_t>(level)];
        if (reward.get_id().get_text().empty() || !has_definition_id<npc_reward_definition>(reward.get_id()))
        {
            return nullptr;
        }
        return reward.get();
    }

    void npc_auction_definition::validate(validation_error_sink& errors) const
    {
        check_greater_than_zero(errors, "weight", weight);
        check_greater_than_zero(errors, "bid_duration", bid_duration);
        for (const resource_ptr<npc_reward_definition>& reward : rewards)
        {
            if (reward.get_id().get_text().empty() ||
                !check_definition_id<npc_reward_definition>(errors, reward.get_id()))
            {
                continue;
            }
            const npc_reward_definition* const definition = reward.get();
            if (definition->type == npc_reward_type::ability ||
                definition->get_reward_targeting_type() != action_targeting_type::untargeted)
            {
                errors.add_error(fmt::format("auction rewards must be directly usable with no target (stateless) : {}",
                                             reward.get_id().get_text()));
            }
        }
        if (penalty.has_value())
        {
            for (const npc_raid_level_definition& level : penalty->levels)
            {
                level.raid.validate(errors);
            }
        }
    }

    bool operator==(const npc_auction_definition& a, const npc_auction_definition& b)
    {
        if (a.weight != b.weight || a.bid_duration != b.bid_duration || a.constraint != b.constraint ||
            a.penalty.has_value() != b.penalty.has_value())
        {
            return false;
        }
        for (std::size_t i = 0; i < a.rewards.size(); ++i)
        {
            if (a.rewards[i].get_id() != b.rewards[i].get_id())
            {
                return false;
            }
        }
        return !a.penalty.has_value() || a.penalty->levels == b.penalty->levels;
    }

    void serialize(serializer& s, npc_auction_definition& auction)
    {
        serialize(s, "weight", auction.weight);
        serialize(s, "bid_duration", auction.bid_duration);
        detail::serialize_optional_using(s, "constraint", auction.constraint,
                                         [](serializer& s, std::string_view key, npc_auction_constraint& value) {
                                             serialize_enum_by_name(s, key, value);
                                         });
        serialize(s, "rewards", auction.rewards);
        serialize_optional(s, "penalty", auction.penalty);
    }

    u32 make_checksum(const npc_auction_definition& auction)
    {
        u32 checksum = fletcher32_of(auction.weight) + fletcher32_of(auction.bid_duration) +
                       (auction.constraint.has_value() ? static_cast<u32>(*auction.constraint) + 1u : 0u);
        u32 level_number = 1;
        for (const resource_ptr<npc_reward_definition>& reward : auction.rewards)
        {
            checksum += checksum_term(make_text_checksum(reward.get_id().get_text())) * level_number;
            ++level_number;
        }
        if (auction.penalty.has_value())
        {
            level_number = 1;
            for (const npc_raid_level_definition& level : auction.penalty->levels)
            {
                checksum += checksum_term(make_checksum(level.raid)) * level_number;
                ++level_number;
            }
        }
        return checksum;
    }

    void serialize(serializer& s, npc_event_definition& event)
    {
        serialize(s, "weight", event.weight);
        serialize(s, "initial_cooldown", event.initial_cooldown);
        serialize(s, "cooldown_duration", event.cooldown_duration);
        serialize_optional_float(s, "running_duration", event.running_duration);
        serialize_enum_by_name(s, "event_type", event.event_type);
        if (event.event_type == npc_event_type::raid)
        {
            serialize(s, "raid_levels", event.raid_levels);
        }
    }

    u32 make_checksum(const npc_event_definition& event)
    {
        u32 checksum = fletcher32_of(event.weight) + make_checksum(event.initial_cooldown) +
                       make_checksum(event.cooldown_duration) +
                       (event.running_duration.has_value() ? fletcher32_of(*event.running_duration) + 1u : 0u) +
                       static_cast<u32>(event.event_type);
        u32 level_number = 1;
        for (const npc_raid_level_definition& level : event.raid_levels)
        {
            checksum += checksum_term(make_checksum(level.raid)) * level_number;
            ++level_number;
        }
        return checksum;
    }

    void validate_npc_definition(const npc_definition& definition, validation_error_sink& errors)
    {
        for (const npc_auction_definition& auction : definition.auctions)
        {
            auction.validate(errors);
        }
        for (const npc_event_definition& event : definition.events)
        {
            for (const npc_raid_level_definition& level : event.raid_levels)
            {
                level.raid.validate(errors);
            }
        }
    }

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

    void serialize(serializer& s, npc_asset_market_definition& market)
    {
        serialize_finite(s, "market_weight", market.market_weight);
        serialize_finite(s, "sell_price", market.sell_price);
        serialize_finite(s, "buy_price", market.buy_price);
    }

    void serialize(serializer& s, npc_exotic_market_definition& market)
    {
        serialize_finite(s, "market_weight", market.market_weight);
        std::vector<npc_exotic_market_entry> entries;
        for (const auto& [name, definition] : market.exotic_types)
        {
            entries.push_back({name, definition});
        }
        serialize_optional_vector(s, "exotic_types", entries);
        if (s.is_reading())
        {
            market.exotic_types.clear();
            for (npc_exotic_market_entry& entry : entries)
            {
                if (!market.exotic_types.emplace(entry.exotic_name, entry.exotic_definition).second)
                {
                    s.get_reader().add_error(fmt::format("exotic_types: '{}' given twice", entry.exotic_name));
                }
            }
        }
    }

    void npc_definition::validate(validation_error_sink& errors) const
    {
        for (const std::optional<npc_asset_market_definition>* market : {&metal_market, &crystal_market})
        {
            if (market->has_value())
            {
                check_greater_than_zero(errors, "sell_price", (*market)->sell_price);
                check_greater_than_zero(errors, "buy_price", (*market)->buy_price);
            }
        }
        if (!start_allied_to_playable_players)
        {
            const std::pair<bool, const char*> markets[] = {{metal_market.has_value(), "metal_market"},
                                                            {crystal_market.has_value(), "crystal_market"},
                                                            {exotic_market.has_value(), "exotic_market"}};
            for (const auto& [is_present, name] : markets)
            {
                if (is_present)
                {
                    errors.add_error(
                        fmt::format("hostile npcs (start_allied_to_playable_players=false) can't have {}", name));
                }
            }
        }
    }

    const std::optional<npc_asset_market_definition>& npc_definition::get_asset_market_definition(asset_type type) const
    {
        static const std::optional<npc_asset_market_definition> none;
        switch (type)
        {
        case asset_type::metal:
            return metal_market;
        case asset_type::crystal:
            return crystal_market;
        default:
            VELK_ASSERT(false);
            return none;
        }
    }

    void serialize(serializer& s, npc_militia_spawn_unit_definition& entry)
    {
        serialize_object(s, "spawned_units", entry.spawned_units);
        serialize(s, "supply_threshold", entry.supply_threshold);
    }

    void serialize(serializer& s, npc_militia_definition& militia)
    {
        serialize(s, "militia_spawn_units", militia.militia_spawn_units);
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
        serialize_optional_vector(s, "events", definition.events);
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
        serialize_optional(s, "militia", definition.militia);
        detail::serialize_with_default_using(s, "ai_difficulty", definition.ai_difficulty, player_ai_difficulty::hard,
                                             [](serializer& s, std::string_view key, player_ai_difficulty& value) {
                                                 serialize_enum_by_name(s, key, value);
                                             });
        serialize_optional(s, "ai_params", definition.ai_params);
    }

    namespace
    {
        // Each entry's units checksum plus its threshold, weighted by position.
        u32 npc_militia_checksum(const std::optional<npc_militia_definition>& militia)
        {
            if (!militia.has_value())
            {
                return 0;
            }
            return make_list_checksum(militia->militia_spawn_units, [](const npc_militia_spawn_unit_definition& entry) {
                return make_checksum_spawn_units_definition(entry.spawned_units) +
                       static_cast<u32>(entry.supply_threshold);
            });
        }
    } // namespace

    u32 make_checksum_npc_definition(const npc_definition& definition)
    {
        return static_cast<u32>(definition.start_allied_to_playable_players) +
               static_cast<u32>(definition.start_allied_to_other_npc_players) +
               static_cast<u32>(definition.start_allied_to_militia_npc_players) +
               make_list_checksum(definition.auctions,
                                  [](const npc_auction_definition& each) { return make_checksum(each); }) +
               make_list_checksum(definition.events,
                                  [](const npc_event_definition& each) { return make_checksum(each); }) +
               make_list_checksum(definition.simple_can_ever_be_colonized_planet_types,
                                  [](const std::string& name) { return make_text_checksum(name); }) +
               static_cast<u32>(definition.simple_planet_level) + npc_simple_planet_tracks_checksum(definition) +
               make_checksum(definition.simple_trade_capacity) + npc_market_checksum(definition.metal_market) +
               npc_market_checksum(definition.crystal_market) + npc_market_checksum(definition.exotic_market) +
               (definition.reputation.has_value() ? 1u + make_checksum(*definition.reputation) : 0u) +
               npc_militia_checksum(definition.militia) + static_cast<u32>(definition.ai_difficulty) +
               (definition.ai_params.has_value() ? make_checksum(definition.ai_params.value()) : 0u);
    }
} // namespace velk
