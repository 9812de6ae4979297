#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <string_view>

namespace velk
{
    // The numbers a player's statistics keep, in their fixed order.
    enum class player_statistic_type : u32
    {
        planets,
        civilian_structure_slots,
        military_structure_slots,
        planet_components,
        planet_track_levels_defense,
        planet_track_levels_logistics,
        planet_track_levels_commerce,
        planet_track_levels_mining,
        planet_track_levels_surveying,
        derelict_loot_captured,
        wreckage_loot_captured,
        damage_dealt,
        ship_kills,
        structure_kills,
        planet_bombing_damage_dealt,
        planet_kills,
        supply_used,
        supply_killed,
        completed_research_subjects,
        credit_balance,
        credits_total_accumulated,
        credits_total_spent,
        credits_given,
        credits_received_from_npc_market,
        credits_spent_on_npc_market,
        credits_received_from_alliance_offers,
        credits_spent_on_alliance_offers,
        credit_total_income_rate,
        credit_income_rate_from_planet_tracks,
        credit_income_rate_from_trade_ports,
        credit_income_rate_from_other,
        credit_planet_maintenance_cost_rate,
        credit_tax_rate,
        metal_balance,
        metal_total_accumulated,
        metal_total_spent,
        metal_given,
        metal_sold_on_npc_market,
        metal_bought_from_npc_market,
        metal_received_from_alliance_offers,
        metal_spent_on_alliance_offers,
        metal_total_income_rate,
        metal_income_rate_from_planet_tracks,
        metal_income_rate_from_asteroids,
        metal_income_rate_from_trade_ports,
        metal_income_rate_from_other,
        metal_tax_rate,
        crystal_balance,
        crystal_total_accumulated,
        crystal_total_spent,
        crystal_given,
        crystal_sold_on_npc_market,
        crystal_bought_from_npc_market,
        crystal_received_from_alliance_offers,
        crystal_spent_on_alliance_offers,
        crystal_total_income_rate,
        crystal_income_rate_from_planet_tracks,
        crystal_income_rate_from_asteroids,
        crystal_income_rate_from_trade_ports,
        crystal_income_rate_from_other,
        crystal_tax_rate,
        civilian_research_points,
        military_research_points,
        npc_market_exotic_sold,
        dominant_culture_gravity_wells,
        auctions_won,
        exotics_from_surveying,
        exotics_built_from_factory,
        exotics_from_derelicts,
        exotics_from_wreckage,
        exotics_given,
        strikecraft_built,
        corvettes_built,
        frigates_built,
        cruisers_built,
        capital_ships_built,
        titans_built,
        starbases_built,
        factory_structures_built,
        max_influence_points,
        highest_experience_level,
        experience_gained,
        count
    };

    inline constexpr u64 player_statistic_count = static_cast<u64>(player_statistic_type::count);

    // The type's text form; a value of the count or beyond has none (and
    // asserts).
    std::string_view to_string(player_statistic_type type);

    // The statistic a built ship of the class counts in: corvettes (1),
    // frigates (2), cruisers (3), capital ships (4) and titans (5); other
    // classes count nowhere, and class 19 is no class a ship is built of.
    std::optional<player_statistic_type> get_ships_built_statistic_type(u32 ship_class);
} // namespace velk
