#pragma once

// The developer's cheat and test command: one of 28 debug actions with the
// fields that action needs. It travels and executes like every command, so
// a debug action happens identically on every peer.

#include "engine/resources/resource_ptr.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/commands/command.h"
#include "game/simulations/commands/debug_action.h"
#include "game/simulations/core/double3.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/options/simulation_options.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/player_alliance_offer.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/player_option.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/units/unit_definition.h"

#include <vector>

namespace velk
{
    // Only the fields of its action are serialized and checksummed, after
    // the action itself. Where an action allows it, no player index means
    // every player.
    class debug_action_command final : public command
    {
      public:
        debug_action_command() : command(command_id::debug_action) {}

        void execute(simulation& simulation, velk::player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        debug_action action = debug_action::give_assets;
        velk::asset_values asset_values;
        resource_ptr<velk::unit_definition> unit_definition;
        resource_ptr<velk::unit_item_definition> unit_item_definition;
        entity_id gravity_well_id;
        // In galaxy (world) coordinates.
        double3 position;
        entity_id unit_id;
        std::vector<entity_id> unit_ids;
        velk::player_index player_index;
        velk::player_index other_player_index;
        named_integral<u8> new_stage_index;
        velk::simulation_options simulation_options;
        velk::player_option player_option = velk::player_option::instant_build;
        player_alliance_type alliance_type = player_alliance_type::cease_fire;
        u64 count = 0;
        u64 auction_index = 0;
        player_alliance_offer offer;
        bool fully_upgraded = false;
        f32 npc_reputation_points = 0.f;
        i32 bonus_max_supply = 0;
    };
} // namespace velk
