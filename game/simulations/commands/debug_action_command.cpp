#include "game/simulations/commands/debug_action_command.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/commands/command_fields.h"

#include <span>

namespace velk
{
    namespace
    {
        // The fields a debug action may carry, in the order they are written.
        enum class debug_action_field
        {
            // The player index left out when it has no value ("every player").
            player_index_with_default,
            player_index,
            asset_values,
            npc_reputation_points,
            unit_definition,
            gravity_well_id,
            position,
            count,
            fully_upgraded,
            unit_id,
            new_stage_index,
            unit_ids,
            player_option,
            simulation_options,
            auction_index,
            other_player_index,
            alliance_type,
            unit_item_definition,
            offer,
            bonus_max_supply,
        };

        // The keys of each action after "action", in order.
        std::span<const debug_action_field> get_debug_action_fields(debug_action action)
        {
            static constexpr debug_action_field player_only[] = {debug_action_field::player_index_with_default};
            static constexpr debug_action_field plain_player_only[] = {debug_action_field::player_index};
            static constexpr debug_action_field units_only[] = {debug_action_field::unit_ids};
            static constexpr debug_action_field unit_only[] = {debug_action_field::unit_id};
            static constexpr debug_action_field give_assets[] = {debug_action_field::player_index_with_default,
                                                                 debug_action_field::asset_values};
            static constexpr debug_action_field give_npc_reputation[] = {debug_action_field::player_index_with_default,
                                                                         debug_action_field::npc_reputation_points};
            static constexpr debug_action_field create_unit[] = {
                debug_action_field::unit_definition, debug_action_field::gravity_well_id,
                debug_action_field::position,        debug_action_field::player_index,
                debug_action_field::count,           debug_action_field::fully_upgraded};
            static constexpr debug_action_field create_fleet[] = {
                debug_action_field::gravity_well_id, debug_action_field::position, debug_action_field::player_index};
            static constexpr debug_action_field change_unit_ownership[] = {
                debug_action_field::unit_id, debug_action_field::player_index_with_default};
            static constexpr debug_action_field change_unit_stage[] = {debug_action_field::unit_id,
                                                                       debug_action_field::new_stage_index};
            static constexpr debug_action_field toggle_player_option[] = {debug_action_field::player_index_with_default,
                                                                          debug_action_field::player_option};
            static constexpr debug_action_field teleport_units[] = {
                debug_action_field::gravity_well_id, debug_action_field::position, debug_action_field::unit_ids};
            static constexpr debug_action_field set_simulation_options[] = {debug_action_field::simulation_options};
            static constexpr debug_action_field start_npc_auction[] = {debug_action_field::player_index,
                                                                       debug_action_field::auction_index};
            static constexpr debug_action_field toggle_alliance[] = {debug_action_field::player_index,
                                                                     debug_action_field::other_player_index,
                                                                     debug_action_field::alliance_type};
            static constexpr debug_action_field give_unit_item[] = {debug_action_field::player_index,
                                                                    debug_action_field::unit_id,
                                                                    debug_action_field::unit_item_definition};
            static constexpr debug_action_field receive_alliance_offer[] = {debug_action_field::player_index,
                                                                            debug_action_field::offer};
            static constexpr debug_action_field set_bonus_max_supply[] = {debug_action_field::player_index_with_default,
                                                                          debug_action_field::bonus_max_supply};
            switch (action)
            {
            case debug_action::give_assets:
                return give_assets;
            case debug_action::give_exotics:
            case debug_action::reveal_gravity_wells:
            case debug_action::toggle_player_ai:
                return player_only;
            case debug_action::give_npc_reputation:
                return give_npc_reputation;
            case debug_action::create_unit:
                return create_unit;
            case debug_action::create_fleet:
                return create_fleet;
            case debug_action::change_unit_ownership:
                return change_unit_ownership;
            case debug_action::change_unit_stage:
                return change_unit_stage;
            case debug_action::add_or_remove_phase_lanes:
            case debug_action::level_up_units:
            case debug_action::toggle_enable_unit_ai:
            case debug_action::kill_units:
            case debug_action::damage_units:
            case debug_action::add_health:
            case debug_action::add_shields:
                return units_only;
            case debug_action::toggle_player_option:
                return toggle_player_option;
            case debug_action::teleport_units:
                return teleport_units;
            case debug_action::change_player_victory:
                return plain_player_only;
            case debug_action::set_simulation_options:
                return set_simulation_options;
            case debug_action::start_npc_auction:
                return start_npc_auction;
            case debug_action::toggle_alliance:
                return toggle_alliance;
            case debug_action::give_unit_item:
                return give_unit_item;
            case debug_action::receive_alliance_offer:
                return receive_alliance_offer;
            case debug_action::release_unit:
                return unit_only;
            case debug_action::set_bonus_max_supply:
                return set_bonus_max_supply;
            case debug_action::start_any_npc_auction:
            case debug_action::start_next_npc_events:
            case debug_action::count:
                break;
            }
            return {};
        }

        void serialize_debug_position(serializer& s, double3& position)
        {
            begin_fixed_size_array(s, "position", 3, true);
            serialize_element(s, position.x);
            serialize_element(s, position.y);
            serialize_element(s, position.z);
            end_array(s);
            check_finite_after_read(s, "position", position.x);
            check_finite_after_read(s, "position", position.y);
            check_finite_after_read(s, "position", position.z);
        }

        void serialize_debug_simulation_options(serializer& s, simulation_options& options)
        {
            serialize(s, "simulation_options", options);
            for (f32& value : options.float_options)
            {
                check_finite_after_read(s, "simulation_options", value);
            }
        }
    } // namespace

    void debug_action_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_enum_by_value(s, "action", action);
        for (const debug_action_field each : get_debug_action_fields(action))
        {
            switch (each)
            {
            case debug_action_field::player_index_with_default:
                serialize_with_default(s, "player_index", player_index, velk::player_index());
                break;
            case debug_action_field::player_index:
                serialize_raw_id(s, "player_index", player_index);
                break;
            case debug_action_field::asset_values:
                velk::serialize(s, "asset_values", asset_values);
                break;
            case debug_action_field::npc_reputation_points:
                serialize_finite(s, "npc_reputation_points", npc_reputation_points);
                break;
            case debug_action_field::unit_definition:
                serialize_resource_ptr(s, "unit_definition", unit_definition);
                break;
            case debug_action_field::gravity_well_id:
                serialize_with_default(s, "gravity_well_id", gravity_well_id, entity_id());
                break;
            case debug_action_field::position:
                serialize_debug_position(s, position);
                break;
            case debug_action_field::count:
                serialize_size(s, "count", count);
                break;
            case debug_action_field::fully_upgraded:
                velk::serialize(s, "fully_upgraded", fully_upgraded);
                break;
            case debug_action_field::unit_id:
                serialize_with_default(s, "unit_id", unit_id, entity_id());
                break;
            case debug_action_field::new_stage_index:
                serialize_raw_id(s, "new_stage_index", new_stage_index);
                break;
            case debug_action_field::unit_ids:
                serialize_unit_ids(s, "unit_ids", unit_ids);
                break;
            case debug_action_field::player_option:
                serialize_enum_by_value(s, "player_option", player_option);
                break;
            case debug_action_field::simulation_options:
                serialize_debug_simulation_options(s, simulation_options);
                break;
            case debug_action_field::auction_index:
                serialize_size(s, "auction_index", auction_index);
                break;
            case debug_action_field::other_player_index:
                serialize_raw_id(s, "other_player_index", other_player_index);
                break;
            case debug_action_field::alliance_type:
                serialize_enum_by_value(s, "alliance_type", alliance_type);
                break;
            case debug_action_field::unit_item_definition:
                serialize_resource_ptr(s, "unit_item_definition", unit_item_definition);
                break;
            case debug_action_field::offer:
                velk::serialize(s, "offer", offer);
                break;
            case debug_action_field::bonus_max_supply:
                velk::serialize(s, "bonus_max_supply", bonus_max_supply);
                break;
            }
        }
    }

    u32 debug_action_command::get_checksum() const
    {
        u32 checksum = static_cast<u32>(action);
        // Revealing names its player in its data but not in its checksum.
        if (action == debug_action::reveal_gravity_wells)
        {
            return checksum;
        }
        for (const debug_action_field each : get_debug_action_fields(action))
        {
            switch (each)
            {
            case debug_action_field::player_index_with_default:
            case debug_action_field::player_index:
                checksum += player_index.raw_value();
                break;
            case debug_action_field::asset_values:
                checksum += make_checksum_asset_values(asset_values);
                break;
            case debug_action_field::npc_reputation_points:
                checksum += fletcher32_of(npc_reputation_points);
                break;
            case debug_action_field::unit_definition:
                checksum += checksum_definition_id(unit_definition.get_id());
                break;
            case debug_action_field::gravity_well_id:
                checksum += gravity_well_id.raw_value();
                break;
            case debug_action_field::position:
                checksum += fletcher32_of(position.x) + fletcher32_of(position.y) + fletcher32_of(position.z);
                break;
            case debug_action_field::count:
                checksum += fletcher32_of(count);
                break;
            case debug_action_field::fully_upgraded:
                checksum += checksum_bool(fully_upgraded);
                break;
            case debug_action_field::unit_id:
                checksum += unit_id.raw_value();
                break;
            case debug_action_field::new_stage_index:
                checksum += new_stage_index.raw_value();
                break;
            case debug_action_field::unit_ids:
                checksum += checksum_unit_ids(unit_ids);
                break;
            case debug_action_field::player_option:
                checksum += static_cast<u32>(player_option);
                break;
            case debug_action_field::simulation_options: {
                u32 options_checksum = 0;
                simulation_options.get_checksum(options_checksum);
                checksum += options_checksum;
                break;
            }
            case debug_action_field::auction_index:
                checksum += fletcher32_of(auction_index);
                break;
            case debug_action_field::other_player_index:
                checksum += other_player_index.raw_value();
                break;
            case debug_action_field::alliance_type:
                checksum += static_cast<u32>(alliance_type);
                break;
            case debug_action_field::unit_item_definition:
                checksum += checksum_definition_id(unit_item_definition.get_id());
                break;
            case debug_action_field::offer:
                checksum += make_checksum_player_alliance_offer(offer);
                break;
            case debug_action_field::bonus_max_supply:
                checksum += static_cast<u32>(bonus_max_supply);
                break;
            }
        }
        return checksum;
    }
} // namespace velk
