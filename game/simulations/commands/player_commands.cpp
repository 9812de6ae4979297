#include "game/simulations/commands/player_commands.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/commands/command_fields.h"

#include <algorithm>

namespace velk
{
    void serialize(serializer& s, simulation_sync_error& sync_error)
    {
        serialize_raw_id(s, "tick", sync_error.tick);
        serialize_with_default(s, "player_index_a", sync_error.player_index_a, player_index());
        serialize_raw_id(s, "player_index_b", sync_error.player_index_b);
        serialize(s, "checksum_a", sync_error.checksum_a);
        serialize(s, "checksum_b", sync_error.checksum_b);
    }

    void set_player_human_state_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_enum_by_value(s, "human_state", human_state);
        velk::serialize(s, "name", name);
        if (s.is_reading() && name.size() > max_player_name_length)
        {
            // The player's name holds at most that many characters.
            name.resize(max_player_name_length);
        }
        serialize_optional_enum_by_value(s, "enable_ai_difficulty", enable_ai_difficulty);
    }

    u32 set_player_human_state_command::get_checksum() const
    {
        return static_cast<u32>(human_state) +
               (enable_ai_difficulty.has_value() ? static_cast<u32>(*enable_ai_difficulty) : 0u);
    }

    void break_alliance_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "other_player_index", other_player_index);
    }

    u32 break_alliance_command::get_checksum() const
    {
        return other_player_index.raw_value();
    }

    void toggle_break_npc_alliance_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "npc_player_index", npc_player_index);
    }

    u32 toggle_break_npc_alliance_command::get_checksum() const
    {
        return npc_player_index.raw_value();
    }

    void update_alliance_offer_command::serialize(serializer& s)
    {
        command::serialize(s);
        velk::serialize(s, "offer", offer);
    }

    u32 update_alliance_offer_command::get_checksum() const
    {
        return make_checksum_player_alliance_offer(offer);
    }

    void finalize_alliance_offer_command::serialize(serializer& s)
    {
        command::serialize(s);
        velk::serialize(s, "offer", offer);
        velk::serialize(s, "accept_offer", accept_offer);
    }

    u32 finalize_alliance_offer_command::get_checksum() const
    {
        return make_checksum_player_alliance_offer(offer) + checksum_bool(accept_offer);
    }

    void sync_error_detected_command::serialize(serializer& s)
    {
        command::serialize(s);
        velk::serialize(s, "sync_error", sync_error);
    }

    u32 sync_error_detected_command::get_checksum() const
    {
        return sync_error.tick.raw_value() + sync_error.player_index_a.raw_value() +
               sync_error.player_index_b.raw_value() + sync_error.checksum_a.tick.raw_value() +
               sync_error.checksum_b.tick.raw_value();
    }

    void change_player_bookmark_command::serialize(serializer& s)
    {
        command::serialize(s);
        velk::serialize(s, "change", change);
    }

    u32 change_player_bookmark_command::get_checksum() const
    {
        return make_checksum_player_bookmark_change(change);
    }

    void change_player_control_group_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "group_index", group_index);
        serialize_unit_ids(s, "unit_ids", unit_ids);
    }

    u32 change_player_control_group_command::get_checksum() const
    {
        return static_cast<u32>(group_index.raw_value()) + checksum_unit_ids(unit_ids);
    }

    void toggle_is_player_automation_feature_enabled_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_enum_by_value(s, "feature", feature);
    }

    u32 toggle_is_player_automation_feature_enabled_command::get_checksum() const
    {
        return static_cast<u32>(feature);
    }

    void change_planet_garrison_behavior_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "planet_ids", planet_ids);
        velk::serialize(s, "forward", forward);
    }

    u32 change_planet_garrison_behavior_command::get_checksum() const
    {
        return checksum_unit_ids(planet_ids) + checksum_bool(forward);
    }

    void surrender_command::serialize(serializer& s)
    {
        command::serialize(s);
    }

    u32 surrender_command::get_checksum() const
    {
        return 0;
    }

    void set_player_ai_directive_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "ai_player_index", ai_player_index);
        serialize_enum_by_value(s, "directive_type", directive_type);
        serialize_with_default(s, "gravity_well_id", gravity_well_id, entity_id());
    }

    u32 set_player_ai_directive_command::get_checksum() const
    {
        return ai_player_index.raw_value() + static_cast<u32>(directive_type) + gravity_well_id.raw_value();
    }

    void remove_player_ai_directive_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "ai_player_index", ai_player_index);
    }

    u32 remove_player_ai_directive_command::get_checksum() const
    {
        return ai_player_index.raw_value();
    }

    std::unique_ptr<set_player_human_state_command> make_set_player_human_state_command(
        player_human_state human_state, std::u16string name, std::optional<player_ai_difficulty> enable_ai_difficulty)
    {
        auto made = std::make_unique<set_player_human_state_command>();
        made->human_state = human_state;
        made->name = std::move(name);
        made->name.resize(std::min<u64>(made->name.size(), set_player_human_state_command::max_player_name_length));
        made->enable_ai_difficulty = enable_ai_difficulty;
        made->set_serialized_size(measure_command_serialized_size(*made));
        return made;
    }

    std::unique_ptr<sync_error_detected_command> make_sync_error_detected_command(
        const simulation_sync_error& sync_error)
    {
        auto made = std::make_unique<sync_error_detected_command>();
        made->sync_error = sync_error;
        made->set_serialized_size(measure_command_serialized_size(*made));
        return made;
    }
} // namespace velk
