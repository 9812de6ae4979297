#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/exotics/exotic_counts.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/research/research_domain.h"

#include <vector>

namespace velk
{
    class player;
    class unit;
    class unit_definition;
    struct unit_factory_deliverable;
    struct player_bookmark_change;
    struct simulation_sync_error;
    struct unit_death_context;
    enum class player_alliance_type : u32;
    enum class player_alliance_offer_change_type : u32;
    struct player_alliance_offer;
    struct asset_values;
    struct npc_auction_state;
    enum class asset_type : u32;

    // Why a unit stopped existing in space: released, or a strikecraft
    // docked into its carrier (it lives on inside).
    enum class unit_existence_lost_reason : u32
    {
        released = 0,
        docked = 1,
    };

    // Who hears the simulation's events: the game client, the game server or
    // the future-orbits preview. Every event is raised on the tick thread
    // (before the first tick, on the thread that owns the simulation). The
    // handlers are declared in their fixed slot order; each subsystem adds
    // the events it raises.
    class simulation_event_listener
    {
      public:
        virtual ~simulation_event_listener() = default;

        virtual void handle_unit_made_dead(unit& dead_unit, const unit_death_context& context) = 0;
        virtual void handle_unit_created(unit& created_unit) = 0;
        virtual void handle_unit_released(unit& released_unit) = 0;
        virtual void handle_unit_existence_lost(unit& lost_unit, unit_existence_lost_reason reason,
                                                unit* gravity_well) = 0;
        // Either owner may be none; with suppress_notifications the client
        // shows no notification for the change.
        virtual void handle_unit_owner_changed(unit& changed_unit, player* old_owner, player* new_owner,
                                               bool suppress_notifications) = 0;
        // A unit entered or left a gravity well or a phase lane; within one
        // place change every removal comes before any addition.
        virtual void handle_unit_removed_from_phase_lane(unit& moved_unit, unit& phase_lane) = 0;
        virtual void handle_unit_removed_from_gravity_well(unit& moved_unit, unit& gravity_well) = 0;
        virtual void handle_unit_added_to_phase_lane(unit& moved_unit, unit& phase_lane) = 0;
        virtual void handle_unit_added_to_gravity_well(unit& moved_unit, unit& gravity_well) = 0;
        // The unit's shields burst back: the client plays its effect.
        virtual void handle_unit_shield_burst_effect_requested(unit& requesting_unit) = 0;
        // The simulation was read from state data and linked up.
        virtual void handle_simulation_loaded() = 0;

        // The players' events; a listener hears those it overrides.
        // The player's list of planets changed.
        virtual void handle_player_planets_changed(player&) {}
        // A unit with an exotic factory joined or left the player.
        virtual void handle_player_exotic_factories_changed(player&) {}
        // The player's exotic build queue changed.
        virtual void handle_player_exotics_changed(player&) {}
        // The player's list of alive ruler ships stopped being empty.
        virtual void handle_player_added_first_ruler_ship(player&, unit&) {}
        // The player won or lost.
        virtual void handle_player_victory_state_changed(player&) {}
        // The player saw a unit of the playable player at the index for the first time.
        virtual void handle_player_discovered(player&, u16) {}
        // An alliance type between the two players was made or broken.
        virtual void handle_alliance_changed(player&, player&, player_alliance_type, bool) {}
        // The demand level of the NPC's metal or crystal market moved.
        virtual void handle_npc_asset_market_demand_changed(player&, asset_type, i32, i32) {}
        // Exclusive use of the NPC's metal or crystal market started (true)
        // or stopped (false).
        virtual void handle_npc_asset_market_exclusive_use_changed(player&, asset_type, bool) {}
        // The player received, revised, accepted or declined an alliance
        // offer: the offer before and after.
        virtual void handle_alliance_offer_changed(player&, const player_alliance_offer&, const player_alliance_offer&,
                                                   player_alliance_offer_change_type)
        {
        }
        // The offer ran out of time (or lost a side) and was cleared.
        virtual void handle_alliance_offer_expired(const player_alliance_offer&) {}

        // The planets' events; a listener hears those it overrides.
        // The planet's structures or what they give changed.
        virtual void handle_planet_changed(unit&) {}
        // The planet's queue of track upgrades changed.
        virtual void handle_planet_track_upgrade_started(unit&) {}
        // One of the planet's tracks gained a level from its queue.
        virtual void handle_planet_track_upgrade_completed(unit&) {}
        // Surveying the planet gave the player assets, or exotics.
        virtual void handle_planet_assets_surveyed(unit&, player&, const asset_values&) {}
        virtual void handle_planet_exotics_surveyed(unit&, player&, const exotic_counts&) {}
        // The player received exotics at the planet.
        virtual void handle_exotics_received(unit&, player&, const exotic_counts&) {}
        // The planet took a bombing while it was not recovering from one.
        virtual void handle_planet_being_bombed(unit&) {}
        // A bombing took the planet from its owner; the source player may be
        // none, and the flag tells whether its notification is suppressed.
        virtual void handle_planet_made_dead_from_bombing(unit&, player*, bool) {}
        // The player received the planet's destroy rewards.
        virtual void handle_destroy_planet_rewards_given(unit&, player&) {}
        // What the unit looks like changed (a destroyed planet's skin).
        virtual void handle_unit_rendering_changed(unit&) {}

        // The commands' events; a listener hears those it overrides.
        // Two peers' checksums disagreed: the client reports it.
        virtual void handle_sync_error_detected(const simulation_sync_error&) {}
        // The player changed its bookmarks: the client and the server apply
        // the change to their copy.
        virtual void handle_player_bookmark_changed(player_index, const player_bookmark_change&) {}
        // The research of the player's domain changed.
        virtual void handle_research_changed(player&, research_domain) {}

        // A factory's queue changed its content or order.
        virtual void handle_unit_factory_deliverables_changed(unit&) {}
        // A deliverable joined the factory's queue.
        virtual void handle_unit_factory_deliverable_added(unit&, const unit_factory_deliverable&) {}
        // Units of the definition are about to appear: a player built one its
        // player definition does not list, or debris (no player, the piece's
        // skin offset as the variant) is spawned.
        virtual void handle_unit_definition_used(const unit_definition&, player*, u8) {}
        // The set of deliverables a fleet awaits changed.
        virtual void handle_unit_factory_queue_changed(unit&) {}
        // A factory finished a deliverable of the definition.
        virtual void handle_unit_factory_unit_built(unit&, const unit_definition&) {}
        // A factory's unit was delivered.
        virtual void handle_unit_built(unit&) {}
        // What the unit's selection panel shows changed.
        virtual void handle_unit_selection_state_changed(unit&) {}
        // An NPC started its auction.
        virtual void handle_npc_auction_started(player&, const npc_auction_state&) {}
        // An NPC's auction ended with these winners.
        virtual void handle_npc_auction_ended(player&, const npc_auction_state&, const std::vector<player_index>&) {}
        // An NPC sent a raid (source 1: a reputation reward, 2: an auction
        // penalty) against the target with the supply.
        virtual void handle_npc_raid_sent(u32, player&, player*, unit&, i32) {}
        // An NPC's raid event started running.
        virtual void handle_npc_raid_event_running(player&) {}
    };
} // namespace velk
