#include "game/simulations/npc_rewards/npc_reward_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_collections.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/enum_name_table.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/simulations/exotics/exotic_counts.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/uniforms/exotic_uniforms.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"

#include "engine/random/random_stream.h"
#include "engine/serialization/serialize_vector.h"
#include "game/simulations/simulation.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <string>

namespace velk
{
    namespace
    {
        // Each kind once at the most is what validation asks; a longer list
        // in a file is a reader error.
        constexpr u64 npc_random_exotics_max_kind_count = 64;

        constexpr std::array<std::string_view, 14> npc_reward_type_names = {"ship_component",
                                                                            "starbase_component",
                                                                            "planet_component",
                                                                            "random_ship_component",
                                                                            "assets",
                                                                            "exotics",
                                                                            "random_exotics",
                                                                            "random_assets_and_exotics",
                                                                            "send_raid_action",
                                                                            "ability",
                                                                            "asset_market_exclusive_use",
                                                                            "spawn_units",
                                                                            "alliance",
                                                                            "player_modifiers"};

        constexpr std::array<std::string_view, 3> npc_reward_targeting_ui_names = {"positive", "negative",
                                                                                   "send_pirate_raid"};

        void serialize_npc_reward_exclusive_market(serializer& s, npc_reward_exclusive_market& market)
        {
            serialize_enum_by_name(s, "asset_type", market.asset_type);
            serialize_finite(s, "duration", market.duration);
            if (s.is_reading())
            {
                if (market.asset_type != asset_type::metal && market.asset_type != asset_type::crystal)
                {
                    s.get_reader().add_error("exclusive_market: asset_type must be metal or crystal");
                    market.asset_type = asset_type::metal;
                }
                if (!(market.duration >= 0.f))
                {
                    s.get_reader().add_error("exclusive_market: duration must be >= 0");
                    market.duration = 0.f;
                }
            }
        }
    } // namespace

    void serialize(serializer& s, npc_reward_exclusive_market& market)
    {
        serialize_npc_reward_exclusive_market(s, market);
    }

    std::string_view to_string(npc_reward_type type)
    {
        return name_from_table(npc_reward_type_names, static_cast<u64>(type));
    }

    std::string_view to_string(npc_reward_targeting_ui targeting_ui)
    {
        return name_from_table(npc_reward_targeting_ui_names, static_cast<u64>(targeting_ui));
    }

    void serialize(serializer& s, npc_random_exotics_reward_definition& definition)
    {
        serialize(s, "count", definition.count);
        // The kinds are read by id; their indices are bound when references
        // are resolved.
        std::vector<hashed_string> ids;
        for (const exotic_type& each : definition.exotics)
        {
            ids.push_back(each.id);
        }
        serialize_vector(s, "exotics", ids, {}, npc_random_exotics_max_kind_count);
        if (s.is_reading())
        {
            definition.exotics.clear();
            for (hashed_string& id : ids)
            {
                definition.exotics.push_back({std::move(id), {}});
            }
        }
    }

    exotic_counts roll_npc_random_exotics(const npc_random_exotics_reward_definition& definition, random_stream& stream)
    {
        exotic_counts counts;
        if (definition.exotics.empty())
        {
            return counts;
        }
        const i64 low = definition.count.min_value;
        const i64 high = definition.count.max_value;
        const i64 count =
            low >= high ? low : low + static_cast<i64>(stream.next_integer(0, static_cast<u64>(high - low)));
        for (i64 i = 0; i < count; ++i)
        {
            const exotic_type& picked = definition.exotics[stream.next_integer(0, definition.exotics.size() - 1)];
            VELK_ASSERT(picked.uniforms_index.has_value());
            const auto found = std::find_if(counts.begin(), counts.end(), [&picked](const exotic_count& each) {
                return each.type == picked.uniforms_index;
            });
            if (found != counts.end())
            {
                ++found->count;
            }
            else if (counts.size() < counts.capacity())
            {
                counts.push_back({picked.uniforms_index, 1});
            }
        }
        return counts;
    }

    npc_reward_definition::npc_reward_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void npc_reward_definition::serialize(serializer& s)
    {
        velk::serialize(s, "type", type);
        if (s.is_reading())
        {
            targeting_ui = npc_reward_targeting_ui::positive;
            bool has_targeting_ui = false;
            s.get_reader().read_presence("targeting_ui", has_targeting_ui);
            if (has_targeting_ui)
            {
                serialize_enum_by_name(s, "targeting_ui", targeting_ui);
            }
            assets = {};
            exotics.clear();
            random_exotics = {};
            ability = {};
            exclusive_market.reset();
        }
        else
        {
            const bool has_targeting_ui = targeting_ui != npc_reward_targeting_ui::positive;
            s.get_writer().write_presence("targeting_ui", has_targeting_ui);
            if (has_targeting_ui)
            {
                serialize_enum_by_name(s, "targeting_ui", targeting_ui);
            }
        }
        switch (type)
        {
        case npc_reward_type::assets:
            velk::serialize(s, "assets", assets);
            break;
        case npc_reward_type::exotics:
            serialize_inplace_vector(s, "exotics", exotics);
            break;
        case npc_reward_type::random_exotics:
            velk::serialize(s, "random_exotics", random_exotics);
            break;
        case npc_reward_type::ability:
            serialize_resource_ptr(s, "ability", ability);
            break;
        case npc_reward_type::asset_market_exclusive_use:
            serialize_optional(s, "exclusive_market", exclusive_market);
            break;
        default:
            break;
        }
    }

    void npc_reward_definition::make_checksum(u32& checksum) const
    {
        checksum +=
            static_cast<u32>(type) + make_checksum_asset_values(assets) +
            make_list_checksum(exotics, [](const exotic_type_count& each) { return velk::make_checksum(each); }) +
            make_text_checksum(ability.get_id().get_text());
        if (exclusive_market.has_value())
        {
            checksum += static_cast<u32>(exclusive_market->asset_type) + fletcher32_of(exclusive_market->duration);
        }
    }

    void npc_reward_definition::resolve_references(resolve_references_params& params)
    {
        if (params.uniforms == nullptr)
        {
            return;
        }
        for (exotic_type_count& each : exotics)
        {
            resolve_exotic_type_id(params.uniforms->exotic, each.exotic_type, params.errors);
        }
        for (exotic_type& each : random_exotics.exotics)
        {
            resolve_exotic_type_id(params.uniforms->exotic, each, params.errors);
        }
    }

    void npc_reward_definition::validate(entity_definition_validation_params& params) const
    {
        if (type == npc_reward_type::random_exotics)
        {
            std::vector<std::string> repeated;
            for (std::size_t i = 0; i < random_exotics.exotics.size(); ++i)
            {
                const std::string& text = random_exotics.exotics[i].id.get_text();
                const auto earlier_end = random_exotics.exotics.begin() + static_cast<std::ptrdiff_t>(i);
                const bool is_repeat =
                    std::any_of(random_exotics.exotics.begin(), earlier_end,
                                [&text](const exotic_type& each) { return each.id.get_text() == text; });
                if (is_repeat && std::find(repeated.begin(), repeated.end(), text) == repeated.end())
                {
                    repeated.push_back(text);
                }
            }
            if (!repeated.empty())
            {
                params.add_error(
                    fmt::format("duplicate exotics found in random_exotics_reward : [{}]", fmt::join(repeated, ", ")));
            }
        }
        if (type != npc_reward_type::ability || !check_definition_id<ability_definition>(params, ability.get_id()))
        {
            return;
        }
        if (!ability->has_active_action())
        {
            params.add_error(fmt::format("ability must have active actions : '{}'", ability.get_id().get_text()));
        }
    }

    action_targeting_type npc_reward_definition::get_reward_targeting_type() const
    {
        if (type == npc_reward_type::ability && has_definition_id<ability_definition>(ability.get_id()) &&
            ability->has_active_action())
        {
            return ability->active_actions->targeting_type;
        }
        if (type == npc_reward_type::send_raid_action || type == npc_reward_type::spawn_units)
        {
            return action_targeting_type::unit_targeted;
        }
        return action_targeting_type::untargeted;
    }

    void apply_npc_reward(const npc_reward_definition& reward, simulation& simulation, const player&,
                          const std::vector<player*>& targets)
    {
        switch (reward.type)
        {
        case npc_reward_type::assets:
            for (player* target : targets)
            {
                give_player_assets(*target, reward.assets);
            }
            break;
        case npc_reward_type::exotics: {
            exotic_counts counts;
            for (const exotic_type_count& each : reward.exotics)
            {
                counts.push_back({each.exotic_type.uniforms_index, each.count});
            }
            for (player* target : targets)
            {
                give_player_exotics(*target, counts);
            }
            break;
        }
        case npc_reward_type::random_exotics:
            VELK_ASSERT(!simulation.is_random_stream_locked());
            for (player* target : targets)
            {
                give_player_exotics(*target,
                                    roll_npc_random_exotics(reward.random_exotics, simulation.get_random_stream()));
            }
            break;
        case npc_reward_type::asset_market_exclusive_use: {
            if (!reward.exclusive_market.has_value())
            {
                break;
            }
            player* const market_npc = simulation.get_players().get_market_npc_player(
                reward.exclusive_market->asset_type == asset_type::metal ? npc_market_type::metal
                                                                         : npc_market_type::crystal);
            if (market_npc == nullptr)
            {
                VELK_LOG("WARNING: npc_reward.asset_market_exclusive_use found no npc player with market.");
                break;
            }
            if (!market_npc->npc_state.try_start_asset_market_exclusive_use(simulation, *market_npc, targets, reward))
            {
                VELK_LOG("WARNING: npc_reward.asset_market_exclusive_use failed to start.");
            }
            break;
        }
        case npc_reward_type::send_raid_action:
            VELK_LOG("WARNING: send_raid_action requires target unit : {}", reward.get_id().get_text());
            break;
        case npc_reward_type::ability:
            VELK_LOG("WARNING: npc_reward must be used as an ability : {}", reward.get_id().get_text());
            break;
        case npc_reward_type::spawn_units:
            VELK_LOG("WARNING: spawn_units requires target unit : {}", reward.get_id().get_text());
            break;
        default:
            break;
        }
    }
} // namespace velk
