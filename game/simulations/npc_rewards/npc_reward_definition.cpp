#include "game/simulations/npc_rewards/npc_reward_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_collections.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/enum_name_table.h"
#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/simulations/exotics/exotic_counts.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/players/player.h"
#include "game/uniforms/exotic_uniforms.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

#include <array>

namespace velk
{
    namespace
    {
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
    } // namespace

    std::string_view to_string(npc_reward_type type)
    {
        return name_from_table(npc_reward_type_names, static_cast<u64>(type));
    }

    std::string_view to_string(npc_reward_targeting_ui targeting_ui)
    {
        return name_from_table(npc_reward_targeting_ui_names, static_cast<u64>(targeting_ui));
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
            ability = {};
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
        case npc_reward_type::ability:
            serialize_resource_ptr(s, "ability", ability);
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
    }

    void npc_reward_definition::validate(entity_definition_validation_params& params) const
    {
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

    void apply_npc_reward(const npc_reward_definition& reward, simulation&, const player&,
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
