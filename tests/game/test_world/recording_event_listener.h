#pragma once

#include "game/simulations/simulation_event_listener.h"

#include <functional>
#include <string>
#include <vector>

namespace velk::testing
{
    // The test world's simulation event listener: it records every event as
    // one line ("created <unit(test_ship)[3]>") in the order raised, and
    // lets a test react to unit creation.
    class recording_event_listener final : public simulation_event_listener
    {
      public:
        void handle_unit_made_dead(unit& dead_unit, const unit_death_context& context) override;
        void handle_unit_created(unit& created_unit) override;
        void handle_unit_released(unit& released_unit) override;
        void handle_unit_existence_lost(unit& lost_unit, unit_existence_lost_reason reason,
                                        unit* gravity_well) override;
        void handle_unit_owner_changed(unit& changed_unit, player* old_owner, player* new_owner,
                                       bool suppress_notifications) override;
        void handle_unit_removed_from_phase_lane(unit& moved_unit, unit& phase_lane) override;
        void handle_unit_removed_from_gravity_well(unit& moved_unit, unit& gravity_well) override;
        void handle_unit_added_to_phase_lane(unit& moved_unit, unit& phase_lane) override;
        void handle_unit_added_to_gravity_well(unit& moved_unit, unit& gravity_well) override;
        void handle_unit_shield_burst_effect_requested(unit& requesting_unit) override;
        void handle_simulation_loaded() override;
        void handle_player_planets_changed(player& changed) override;
        void handle_player_exotic_factories_changed(player& changed) override;
        void handle_player_exotics_changed(player& changed) override;
        void handle_player_added_first_ruler_ship(player& changed, unit& ruler_ship) override;
        void handle_player_victory_state_changed(player& changed) override;
        void handle_player_discovered(player& discovering, u16 discovered_index) override;
        void handle_sync_error_detected(const simulation_sync_error& sync_error) override;
        void handle_player_bookmark_changed(player_index changed_player, const player_bookmark_change& change) override;
        void handle_research_changed(player& changed_player, research_domain domain) override;
        void handle_unit_factory_deliverables_changed(unit& factory) override;
        void handle_unit_factory_deliverable_added(unit& factory, const unit_factory_deliverable& added) override;
        void handle_unit_definition_used(const unit_definition& definition, player* user, u8 variant) override;
        void handle_unit_factory_queue_changed(unit& fleet) override;
        void handle_unit_factory_unit_built(unit& factory, const unit_definition& definition) override;
        void handle_unit_built(unit& built) override;
        void handle_unit_selection_state_changed(unit& changed) override;
        void handle_alliance_changed(player& a, player& b, player_alliance_type type, bool is_allied) override;
        void handle_npc_asset_market_demand_changed(player& npc, asset_type type, i32 old_level,
                                                    i32 new_level) override;
        void handle_npc_asset_market_exclusive_use_changed(player& npc, asset_type type, bool is_started) override;
        void handle_alliance_offer_changed(player& changing, const player_alliance_offer& previous,
                                           const player_alliance_offer& current,
                                           player_alliance_offer_change_type type) override;
        void handle_alliance_offer_expired(const player_alliance_offer& offer) override;

        void handle_planet_changed(unit& planet) override;
        void handle_planet_track_upgrade_started(unit& planet) override;
        void handle_planet_track_upgrade_completed(unit& planet) override;
        void handle_planet_assets_surveyed(unit& planet, player& surveying, const asset_values& assets) override;
        void handle_planet_exotics_surveyed(unit& planet, player& surveying, const exotic_counts& exotics) override;
        void handle_exotics_received(unit& planet, player& receiving, const exotic_counts& exotics) override;
        void handle_planet_being_bombed(unit& planet) override;
        void handle_planet_made_dead_from_bombing(unit& planet, player* source, bool is_suppressed) override;
        void handle_destroy_planet_rewards_given(unit& planet, player& receiving) override;
        void handle_unit_rendering_changed(unit& changed) override;
        void handle_npc_auction_started(player& npc, const npc_auction_state& state) override;
        void handle_npc_auction_ended(player& npc, const npc_auction_state& state,
                                      const std::vector<player_index>& winners) override;
        void handle_npc_raid_sent(u32 source, player& npc, player* modifier_player, unit& target, i32 supply) override;
        void handle_npc_raid_event_running(player& npc) override;

        const std::vector<std::string>& events() const { return _events; }
        // The recorded events that start with the prefix ("created ").
        std::vector<std::string> events_starting_with(const std::string& prefix) const;
        void clear() { _events.clear(); }

        // Called after a creation is recorded (for example to stage another
        // unit from within a commit).
        std::function<void(unit& created_unit)> on_unit_created;

      private:
        std::vector<std::string> _events;
    };
} // namespace velk::testing
