#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    void serialize(serializer& s, player::other_playable_player_data& data)
    {
        serialize(s, "was_player_ever_detected", data.was_player_ever_detected);
        serialize(s, "last_detected_owned_planet_count", data.last_detected_owned_planet_count);
    }

    void player::serialize(serializer& s)
    {
        // The saved keys follow the player's members; the records that
        // other subsystems still have to bring in come after the last of them.
        serialize_with_default(s, "player_index", _player_index, velk::player_index());
        serialize_with_default(s, "team_index", _team_index, velk::player_index());
        velk::serialize(s, "is_npc", _is_npc);
        velk::serialize(s, "name", _name);
        velk::serialize(s, "is_random", _is_random);
        begin_object(s, "playable_player_visuals_state");
        serialize_playable_player_visuals_state(s, _visuals);
        end_object(s);
        serialize_object(s, "control_groups", control_groups);
        velk::serialize(s, "detection", detection);
        velk::serialize(s, "modifiers", modifiers);
        serialize_object(s, "alliances", alliances);
        velk::serialize(s, "influence", influence);
        velk::serialize(s, "ai", ai);
        velk::serialize(s, "unity", unity);
        velk::serialize(s, "statistics", statistics);
        velk::serialize(s, "options", options);
        serialize_enum_by_value(s, "human_state", _human_state);
        serialize_optional(s, "victory_state", _victory_state);
        velk::serialize(s, "other_playable_player_data", _other_playable_player_data);
        velk::serialize(s, "other_never_detected_playable_player_indices",
                        _other_never_detected_playable_player_indices);
        if (s.is_reading())
        {
            for (const velk::player_index index : _other_never_detected_playable_player_indices)
            {
                if (!index.has_value() || index.value() >= playable_player_count)
                {
                    s.get_reader().add_error("other_never_detected_playable_player_indices: not a playable index");
                    _other_never_detected_playable_player_indices.clear();
                    break;
                }
            }
        }
        serialize_raw_id(s, "next_culture_tick", next_culture_tick);
        serialize_with_default(s, "command_state", command_state, player_command_state{});
        serialize_object(s, "exotics", exotics);
        serialize_with_default(s, "phase_resonance", phase_resonance, player_phase_resonance{});
        velk::serialize(s, "automation", automation);
        serialize_entity_ptr_vector(s, "detection_sharing_players", detection_sharing_players);
        serialize_entity_ptr_vector(s, "research_subjects", research_subjects);
        serialize_entity_ptr_vector(s, "unity_abilities", unity_abilities);
        serialize_entity_ptr_vector(s, "npc_reward_abilities", npc_reward_abilities);
        serialize_entity_ptr(s, "home_planet", home_planet._home_planet);
        serialize_with_default(s, "has_had_home_planet", home_planet._has_had_home_planet, false);
        serialize_size_with_default(s, "home_planet_current_level", home_planet._current_level, 0);
        serialize_object(s, "buildable_strikecraft", buildable_strikecraft);
        velk::serialize(s, "planet_elevator_cars", elevator_cars);
        serialize_player_research(s, research);
        if (s.is_reading() && get_definition() != nullptr && get_definition()->research.has_value())
        {
            research.refresh_tier_definitions(&*get_definition()->research);
        }
        serialize_object(s, "trade", trade);
        serialize_with_default(s, "npc_state", npc_state, velk::npc_state{});
    }

    void player::make_checksum(u32& checksum, checksum_trace*) const
    {
        const u32 victory = _victory_state.has_value()
                                ? _victory_state->value + checksum_bool(_victory_state->won) + _victory_state->detail
                                : 0u;
        const u32 other_players =
            make_list_checksum(_other_playable_player_data, [](const other_playable_player_data& data) {
                return fletcher32_of(data.last_detected_owned_planet_count) +
                       checksum_bool(data.was_player_ever_detected);
            });
        const u32 never_detected = make_list_checksum(_other_never_detected_playable_player_indices,
                                                      [](velk::player_index index) { return index.raw_value(); });
        checksum +=
            _player_index.raw_value() + _team_index.raw_value() + checksum_bool(_is_npc) + checksum_bool(_is_random) +
            control_groups.make_checksum() + velk::make_checksum(detection) + velk::make_checksum(modifiers) +
            alliances.make_checksum() + velk::make_checksum(influence) + velk::make_checksum(ai) +
            velk::make_checksum(unity) + velk::make_checksum(statistics) + velk::make_checksum(options) +
            static_cast<u32>(_human_state) + victory + other_players + never_detected + next_culture_tick.raw_value() +
            velk::make_checksum(command_state) + velk::make_checksum(exotics) + velk::make_checksum(phase_resonance) +
            velk::make_checksum(automation) + checksum_entity_ids(detection_sharing_players) +
            checksum_entity_ids(research_subjects) + checksum_entity_ids(unity_abilities) +
            checksum_entity_ids(npc_reward_abilities) + buildable_strikecraft.make_checksum() +
            velk::make_checksum(research) +
            (home_planet.get_home_planet() != nullptr ? home_planet.get_home_planet()->get_id().raw_value() : 0u) +
            checksum_bool(home_planet.has_had_home_planet()) + static_cast<u32>(home_planet.get_current_level()) +
            velk::make_checksum(trade) + velk::make_checksum(npc_state);
    }
} // namespace velk
