#include "game/simulations/recorded_games/recording_meta_data.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_color.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        void append_meta_data_line(std::string& text, std::string_view key, std::string_view value)
        {
            text += fmt::format("{:20} = {}{}\n", key, value, "");
        }

        std::string tick_text_or_none(simulation_tick tick)
        {
            return tick.has_value() ? fmt::format("{}", tick.value()) : std::string("none");
        }
    } // namespace

    f32 recording_meta_data::get_duration_seconds() const
    {
        if (!start_tick.has_value() || !stop_tick.has_value() || stop_tick.value() < start_tick.value())
        {
            return 0.f;
        }
        return static_cast<f32>(stop_tick.value() - start_tick.value()) * 10.f * 0.001f;
    }

    std::string recording_meta_data::to_summary_text() const
    {
        std::string text = "---\n";
        // The framework's own texts of its values, under the log's labels.
        framework.write_text(false, [&text](std::string_view key, std::string_view value) {
            if (key == "simulation_version" || key == "game_uniforms_checksum" || key == "simulation_mods")
            {
                append_meta_data_line(text, key, value);
            }
            else if (key == "entity_definitions_checksum")
            {
                append_meta_data_line(text, "entity_defs_checksum", value);
            }
        });
        text += "---\n";
        if (scenario_setup.has_value())
        {
            append_meta_data_line(text, "scenario", scenario_setup->scenario.get_text());
        }
        append_meta_data_line(text, "start_tick", tick_text_or_none(start_tick));
        append_meta_data_line(text, "stop_tick", tick_text_or_none(stop_tick));
        append_meta_data_line(text, "command_count", fmt::format("{}", command_count));
        append_meta_data_line(text, "checksum_count", fmt::format("{}", checksum_count));
        return text;
    }

    void serialize(serializer& s, simulation_player_summary& summary)
    {
        serialize(s, "name", summary.name);
        serialize_raw_id(s, "index", summary.index);
        serialize_raw_id(s, "team_index", summary.team_index);
        serialize_color(s, "color", summary.color);
        serialize(s, "definition_id", summary.definition_id);
        serialize(s, "icon_index", summary.icon_index);
        serialize(s, "has_lost", summary.has_lost);
    }

    void serialize(serializer& s, recording_meta_data& meta_data)
    {
        serialize_object(s, "framework", meta_data.framework);
        serialize(s, "game_id", meta_data.game_id);
        serialize_object(s, "lobby", meta_data.lobby);
        serialize_vector(s, "players", meta_data.players, size_compression{}, max_recording_player_count);
        serialize_scenario_setup(s, "scenario_setup", meta_data.scenario_setup);
        serialize_object(s, "periodic_checksum_params", meta_data.periodic_checksum_params);
        serialize_enum_by_value(s, "checksum_snapshot_quality", meta_data.checksum_snapshot_quality);
        serialize_object(s, "start_simulation_checksum", meta_data.start_simulation_checksum);
        serialize_object(s, "stop_simulation_checksum", meta_data.stop_simulation_checksum);
        serialize_with_default(s, "recorder_player_index", meta_data.recorder_player_index, player_index());
        serialize_raw_id(s, "start_tick", meta_data.start_tick);
        serialize_raw_id(s, "stop_tick", meta_data.stop_tick);
        serialize_size(s, "command_count", meta_data.command_count);
        serialize_size(s, "paused_command_count", meta_data.paused_command_count);
        serialize_size(s, "checksum_count", meta_data.checksum_count);
        serialize_size(s, "chat_message_count", meta_data.chat_message_count);
        serialize_size(s, "ping_count", meta_data.ping_count);
    }
} // namespace velk
