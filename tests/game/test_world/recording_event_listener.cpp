#include "tests/game/test_world/recording_event_listener.h"

#include "game/simulations/players/npc/npc_auction_state.h"

#include "game/simulations/commands/player_commands.h"
#include "game/simulations/players/bookmarks/player_bookmark_change.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliance_offer.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

namespace velk::testing
{
    void recording_event_listener::handle_unit_made_dead(unit& dead_unit, const unit_death_context&)
    {
        _events.push_back("made_dead " + dead_unit.to_string());
    }

    void recording_event_listener::handle_unit_created(unit& created_unit)
    {
        _events.push_back("created " + created_unit.to_string());
        if (on_unit_created)
        {
            on_unit_created(created_unit);
        }
    }

    void recording_event_listener::handle_unit_released(unit& released_unit)
    {
        _events.push_back("released " + released_unit.to_string());
    }

    void recording_event_listener::handle_unit_existence_lost(unit& lost_unit, unit_existence_lost_reason reason, unit*)
    {
        _events.push_back(fmt::format("existence_lost {} {}", lost_unit.to_string(), static_cast<int>(reason)));
    }

    void recording_event_listener::handle_unit_owner_changed(unit& changed_unit, player* old_owner, player* new_owner,
                                                             bool suppress_notifications)
    {
        _events.push_back(fmt::format("owner_changed {} {} {} {}", changed_unit.to_string(),
                                      to_string_or_null(old_owner), to_string_or_null(new_owner),
                                      suppress_notifications));
    }

    void recording_event_listener::handle_unit_removed_from_phase_lane(unit& moved_unit, unit& phase_lane)
    {
        _events.push_back(fmt::format("removed_from_phase_lane {} {}", moved_unit.to_string(), phase_lane.to_string()));
    }

    void recording_event_listener::handle_unit_removed_from_gravity_well(unit& moved_unit, unit& gravity_well)
    {
        _events.push_back(
            fmt::format("removed_from_gravity_well {} {}", moved_unit.to_string(), gravity_well.to_string()));
    }

    void recording_event_listener::handle_unit_added_to_phase_lane(unit& moved_unit, unit& phase_lane)
    {
        _events.push_back(fmt::format("added_to_phase_lane {} {}", moved_unit.to_string(), phase_lane.to_string()));
    }

    void recording_event_listener::handle_unit_added_to_gravity_well(unit& moved_unit, unit& gravity_well)
    {
        _events.push_back(fmt::format("added_to_gravity_well {} {}", moved_unit.to_string(), gravity_well.to_string()));
    }

    void recording_event_listener::handle_unit_shield_burst_effect_requested(unit& requesting_unit)
    {
        _events.push_back("shield_burst " + requesting_unit.to_string());
    }

    void recording_event_listener::handle_simulation_loaded()
    {
        _events.push_back("loaded");
    }

    void recording_event_listener::handle_player_planets_changed(player& changed)
    {
        _events.push_back("player_planets_changed " + changed.to_string());
    }

    void recording_event_listener::handle_player_exotic_factories_changed(player& changed)
    {
        _events.push_back("player_exotic_factories_changed " + changed.to_string());
    }

    void recording_event_listener::handle_player_exotics_changed(player& changed)
    {
        _events.push_back("player_exotics_changed " + changed.to_string());
    }

    void recording_event_listener::handle_player_added_first_ruler_ship(player& changed, unit& ruler_ship)
    {
        _events.push_back(
            fmt::format("player_added_first_ruler_ship {} {}", changed.to_string(), ruler_ship.to_string()));
    }

    void recording_event_listener::handle_player_victory_state_changed(player& changed)
    {
        _events.push_back("player_victory_state_changed " + changed.to_string());
    }

    void recording_event_listener::handle_player_discovered(player& discovering, u16 discovered_index)
    {
        _events.push_back(fmt::format("player_discovered {} {}", discovering.to_string(), discovered_index));
    }

    void recording_event_listener::handle_alliance_changed(player& a, player& b, player_alliance_type type,
                                                           bool is_allied)
    {
        _events.push_back(fmt::format("alliance_changed {} {} {} {}", a.get_player_index().raw_value(),
                                      b.get_player_index().raw_value(), to_string(type), is_allied));
    }

    void recording_event_listener::handle_npc_asset_market_demand_changed(player& npc, asset_type type, i32 old_level,
                                                                          i32 new_level)
    {
        _events.push_back(fmt::format("npc_market_demand {} {} {} {}", npc.get_player_index().raw_value(),
                                      to_string(type), old_level, new_level));
    }

    void recording_event_listener::handle_npc_asset_market_exclusive_use_changed(player& npc, asset_type type,
                                                                                 bool is_started)
    {
        _events.push_back(fmt::format("npc_market_exclusive {} {} {}", npc.get_player_index().raw_value(),
                                      to_string(type), is_started));
    }

    void recording_event_listener::handle_alliance_offer_changed(player& changing, const player_alliance_offer&,
                                                                 const player_alliance_offer& current,
                                                                 player_alliance_offer_change_type type)
    {
        _events.push_back(fmt::format("alliance_offer_changed {} {} version {}",
                                      changing.get_player_index().raw_value(), static_cast<u32>(type),
                                      current.version.raw_value()));
    }

    void recording_event_listener::handle_alliance_offer_expired(const player_alliance_offer& offer)
    {
        _events.push_back(fmt::format("alliance_offer_expired {} {}", offer.player_a.player_index.raw_value(),
                                      offer.player_b.player_index.raw_value()));
    }

    void recording_event_listener::handle_sync_error_detected(const simulation_sync_error& sync_error)
    {
        _events.push_back(fmt::format("sync_error {} {} {}", sync_error.tick.raw_value(),
                                      sync_error.player_index_a.raw_value(), sync_error.player_index_b.raw_value()));
    }

    void recording_event_listener::handle_player_bookmark_changed(player_index changed_player,
                                                                  const player_bookmark_change& change)
    {
        _events.push_back(fmt::format("bookmark_changed {} {} {}", changed_player.raw_value(),
                                      static_cast<u32>(change.type), change.page));
    }

    void recording_event_listener::handle_research_changed(player& changed_player, research_domain domain)
    {
        _events.push_back(fmt::format("research_changed {} {}", changed_player.get_player_index().raw_value(),
                                      static_cast<u32>(domain)));
    }

    void recording_event_listener::handle_unit_factory_deliverables_changed(unit& factory)
    {
        _events.push_back(fmt::format("deliverables_changed {}", factory.get_id().raw_value()));
    }

    void recording_event_listener::handle_unit_factory_deliverable_added(unit& factory,
                                                                         const unit_factory_deliverable& added)
    {
        _events.push_back(fmt::format("deliverable_added {} {}", factory.get_id().raw_value(), added.id.raw_value()));
    }

    void recording_event_listener::handle_unit_definition_used(const unit_definition& definition, player* user,
                                                               u8 variant)
    {
        _events.push_back(fmt::format(
            "unit_definition_used {} {} {}", definition.get_id().get_text(),
            user != nullptr ? fmt::format("{}", user->get_player_index().raw_value()) : std::string("none"), variant));
    }

    void recording_event_listener::handle_unit_factory_queue_changed(unit& fleet)
    {
        _events.push_back(fmt::format("queue_changed {}", fleet.get_id().raw_value()));
    }

    void recording_event_listener::handle_unit_factory_unit_built(unit& factory, const unit_definition& definition)
    {
        _events.push_back(
            fmt::format("unit_factory_unit_built {} {}", factory.get_id().raw_value(), definition.get_id().get_text()));
    }

    void recording_event_listener::handle_unit_built(unit& built)
    {
        _events.push_back(fmt::format("unit_built {}", built.get_id().raw_value()));
    }

    void recording_event_listener::handle_unit_selection_state_changed(unit& changed)
    {
        _events.push_back(fmt::format("selection_state_changed {}", changed.get_id().raw_value()));
    }

    namespace
    {
        std::string recording_event_listener_exotics_text(const exotic_counts& exotics)
        {
            std::string text;
            for (const exotic_count& pair : exotics)
            {
                text += fmt::format(" {}x{}", pair.type.has_value() ? pair.type.value() : 0, pair.count);
            }
            return text;
        }
    } // namespace

    void recording_event_listener::handle_planet_being_bombed(unit& planet)
    {
        _events.push_back("planet_being_bombed " + planet.to_string());
    }

    void recording_event_listener::handle_planet_made_dead_from_bombing(unit& planet, player* source,
                                                                        bool is_suppressed)
    {
        _events.push_back(fmt::format("planet_made_dead_from_bombing {} {} {}", planet.to_string(),
                                      source != nullptr ? source->get_player_index().raw_value() : 0xffff,
                                      is_suppressed));
    }

    void recording_event_listener::handle_destroy_planet_rewards_given(unit& planet, player& receiving)
    {
        _events.push_back(fmt::format("destroy_planet_rewards_given {} {}", planet.to_string(),
                                      receiving.get_player_index().raw_value()));
    }

    void recording_event_listener::handle_unit_rendering_changed(unit& changed)
    {
        _events.push_back("unit_rendering_changed " + changed.to_string());
    }

    void recording_event_listener::handle_npc_auction_started(player& npc, const npc_auction_state& state)
    {
        _events.push_back(fmt::format("npc_auction_started {} {} {}", npc.to_string(), state.auction_definition_index,
                                      state.reward_level));
    }

    void recording_event_listener::handle_npc_auction_ended(player& npc, const npc_auction_state& state,
                                                            const std::vector<player_index>& winners)
    {
        std::string text = fmt::format("npc_auction_ended {} {}", npc.to_string(), state.auction_definition_index);
        for (const player_index winner : winners)
        {
            text += fmt::format(" {}", winner.raw_value());
        }
        _events.push_back(text);
    }

    void recording_event_listener::handle_npc_raid_sent(u32 source, player& npc, player* modifier_player, unit& target,
                                                        i32 supply)
    {
        _events.push_back(fmt::format("npc_raid_sent {} {} {} {} {}", source, npc.to_string(),
                                      modifier_player != nullptr ? modifier_player->to_string() : "none",
                                      target.to_string(), supply));
    }

    void recording_event_listener::handle_npc_raid_event_running(player& npc)
    {
        _events.push_back("npc_raid_event_running " + npc.to_string());
    }

    void recording_event_listener::handle_planet_changed(unit& planet)
    {
        _events.push_back("planet_changed " + planet.to_string());
    }

    void recording_event_listener::handle_planet_track_upgrade_started(unit& planet)
    {
        _events.push_back("planet_track_upgrade_started " + planet.to_string());
    }

    void recording_event_listener::handle_planet_track_upgrade_completed(unit& planet)
    {
        _events.push_back("planet_track_upgrade_completed " + planet.to_string());
    }

    void recording_event_listener::handle_planet_assets_surveyed(unit& planet, player& surveying,
                                                                 const asset_values& assets)
    {
        _events.push_back(fmt::format("planet_assets_surveyed {} {} {} {} {}", planet.to_string(),
                                      surveying.get_player_index().raw_value(), assets.credits, assets.metal,
                                      assets.crystal));
    }

    void recording_event_listener::handle_planet_exotics_surveyed(unit& planet, player& surveying,
                                                                  const exotic_counts& exotics)
    {
        _events.push_back(fmt::format("planet_exotics_surveyed {} {}{}", planet.to_string(),
                                      surveying.get_player_index().raw_value(),
                                      recording_event_listener_exotics_text(exotics)));
    }

    void recording_event_listener::handle_exotics_received(unit& planet, player& receiving,
                                                           const exotic_counts& exotics)
    {
        _events.push_back(fmt::format("exotics_received {} {}{}", planet.to_string(),
                                      receiving.get_player_index().raw_value(),
                                      recording_event_listener_exotics_text(exotics)));
    }

    std::vector<std::string> recording_event_listener::events_starting_with(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& event : _events)
        {
            if (event.rfind(prefix, 0) == 0)
            {
                found.push_back(event);
            }
        }
        return found;
    }
} // namespace velk::testing
