#include "game/simulations/players/sounds/player_user_interface_sound_id.h"

#include "engine/utility/enum_name_table.h"
#include "game/simulations/queries/simulation_query_status.h"

#include <array>
#include <utility>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 130> player_user_interface_sound_names = {
            "set_rally_point",
            "set_unit_factory_deliverable_destination",
            "build_structure",
            "set_planet_structure_plate_spin",
            "ping_attention",
            "ping_attack",
            "ping_defend",
            "ping_received_attention",
            "ping_received_attack",
            "ping_received_defend",
            "control_group_created",
            "civilian_research_subject_completed",
            "military_research_subject_completed",
            "victory_condition_alliance_guard_research_subject_completed",
            "ally_victory_condition_alliance_guard_research_subject_completed",
            "civilian_research_domain_tier_acquired",
            "military_research_domain_tier_acquired",
            "planet_being_bombed",
            "ally_planet_being_bombed",
            "planet_discovered",
            "planet_colonized",
            "planet_lost",
            "ally_planet_lost",
            "capital_planet_changed",
            "capital_planet_being_bombed",
            "ally_capital_planet_being_bombed",
            "capital_planet_nearly_lost",
            "capital_planet_lost",
            "ally_capital_planet_lost",
            "enemy_capital_planet_lost",
            "player_won",
            "player_won_diplomatic",
            "player_lost",
            "ally_player_lost",
            "enemy_player_lost",
            "enemy_player_lost_by_player",
            "nothing_surveyed",
            "exotics_surveyed",
            "planet_artifact_surveyed",
            "planet_bonus_surveyed",
            "planet_track_upgrade_defense_completed",
            "planet_track_upgrade_logistics_completed",
            "planet_track_upgrade_commerce_completed",
            "planet_track_upgrade_mining_completed",
            "planet_track_upgrade_research_completed",
            "planet_component_finished_building",
            "orbital_cannon_shell_detected",
            "enemy_units_incoming",
            "enemy_units_arrived",
            "enemy_planet_made_dead_from_bombing",
            "pirate_units_arrived",
            "ally_special_operations_units_arrived",
            "enemy_special_operations_units_arrived",
            "insufficient_credits",
            "insufficient_metal",
            "insufficient_crystal",
            "insufficient_civilian_structure_slots",
            "insufficient_civilian_structure_slots_at_max",
            "insufficient_military_structure_slots",
            "insufficient_military_structure_slots_at_max",
            "insufficient_unit_supply",
            "insufficient_unit_supply_at_max_supply",
            "insufficient_antimatter",
            "research_prerequisites_not_met",
            "wormhole_travel_research_prerequisites_not_met",
            "insufficient_civilian_research_points",
            "insufficient_military_research_points",
            "position_has_overlapped_unit",
            "generic_order_issued",
            "generic_attack_order_issued",
            "generic_cannot_hyperspace",
            "generic_joined_fleet",
            "fleet_created",
            "buy_npc_market_asset",
            "sell_npc_market_asset",
            "npc_metal_market_exclusive_player_started_positive",
            "npc_metal_market_exclusive_player_started_negative",
            "npc_crystal_market_exclusive_player_started_positive",
            "npc_crystal_market_exclusive_player_started_negative",
            "ally_capital_ship_destroyed",
            "ally_starbase_destroyed",
            "ally_titan_destroyed",
            "ally_titan_built",
            "enemy_titan_built",
            "military_structure_built",
            "civilian_structure_built",
            "enemy_phase_jump_inhibitor_built",
            "player_units_arrived_at_enemy_phase_jump_inhibitor",
            "fleet_arrived",
            "ally_fleet_arrived",
            "reinforcing_fleet_arrived",
            "ally_reinforcing_fleet_arrived",
            "ally_reinforcing_fleet_incoming",
            "fleet_under_attack",
            "ally_fleet_under_attack",
            "destroy_planet_started",
            "destroy_planet_rewards_given",
            "game_paused",
            "game_unpaused",
            "small_unit_factory_needed",
            "medium_unit_factory_needed",
            "large_unit_factory_needed",
            "insufficient_offense_exotics",
            "insufficient_defense_exotics",
            "insufficient_utility_exotics",
            "insufficient_economic_exotics",
            "insufficient_ultimate_exotics",
            "insufficient_generic_exotics",
            "scuttle_planet_started",
            "scuttle_unit_started",
            "insufficient_unity_points",
            "insufficient_unity_mana",
            "unity_ability_cooldown_is_not_completed",
            "player_added_first_ruler_ship",
            "planet_conversion_started",
            "planet_conversion_colonized",
            "alliance_offered_cease_fire",
            "alliance_offered_share_vision",
            "alliance_offered_synergy",
            "alliance_accepted_cease_fire",
            "alliance_accepted_share_vision",
            "alliance_accepted_synergy",
            "alliance_broken_cease_fire",
            "alliance_offered_share_vision_aggressive",
            "alliance_offered_synergy_aggressive",
            "alliance_accepted_share_vision_aggressive",
            "alliance_accepted_synergy_aggressive",
            "alliance_broken_cease_fire_aggressive",
            "artifact_captured",
            "click_failed",
        };
    } // namespace

    std::string_view to_string(player_user_interface_sound_id value)
    {
        return name_from_table(player_user_interface_sound_names, static_cast<u64>(value));
    }

    std::optional<player_user_interface_sound_id> find_refusal_sound(const simulation_query_status& status)
    {
        using sound = player_user_interface_sound_id;
        using type = simulation_query_status_type;
        static constexpr std::array<std::pair<type, sound>, 18> refusal_sounds = {{
            {type::insufficient_credits, sound::insufficient_credits},
            {type::insufficient_metal, sound::insufficient_metal},
            {type::insufficient_crystal, sound::insufficient_crystal},
            {type::insufficient_civilian_structure_slots, sound::insufficient_civilian_structure_slots},
            {type::insufficient_civilian_structure_slots_at_max, sound::insufficient_civilian_structure_slots_at_max},
            {type::insufficient_military_structure_slots, sound::insufficient_military_structure_slots},
            {type::insufficient_military_structure_slots_at_max, sound::insufficient_military_structure_slots_at_max},
            {type::insufficient_unit_supply, sound::insufficient_unit_supply},
            {type::insufficient_unit_supply_at_max_supply, sound::insufficient_unit_supply_at_max_supply},
            {type::insufficient_antimatter, sound::insufficient_antimatter},
            {type::insufficient_civilian_research_points, sound::insufficient_civilian_research_points},
            {type::insufficient_military_research_points, sound::insufficient_military_research_points},
            {type::research_prerequisites_not_met, sound::research_prerequisites_not_met},
            {type::wormhole_travel_research_prerequisites_not_met,
             sound::wormhole_travel_research_prerequisites_not_met},
            {type::position_has_overlapped_unit, sound::position_has_overlapped_unit},
            {type::unity_ability_cooldown_is_not_completed, sound::unity_ability_cooldown_is_not_completed},
            {type::insufficient_unity_points, sound::insufficient_unity_points},
            {type::insufficient_unity_mana, sound::insufficient_unity_mana},
        }};
        for (const auto& [refused, refusal_sound] : refusal_sounds)
        {
            if (status.get_type() == refused)
            {
                return refusal_sound;
            }
        }
        return std::nullopt;
    }
} // namespace velk
