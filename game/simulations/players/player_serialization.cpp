#include "engine/serialization/serialize.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"
#include "game/simulations/research/research_subject.h"

namespace velk
{
    void player::serialize(serializer& s)
    {
        serialize_with_default(s, "player_index", _player_index, velk::player_index());
        velk::serialize(s, "is_npc", _is_npc);
        velk::serialize(s, "name", _name);
        serialize_enum_by_value(s, "human_state", _human_state);
        serialize_optional(s, "victory_state", _victory_state);
        serialize_raw_id(s, "next_culture_tick", next_culture_tick);
        velk::serialize(s, "options", options);
        velk::serialize(s, "ai", ai);
        velk::serialize(s, "influence", influence);
        velk::serialize(s, "unity", unity);
        velk::serialize(s, "modifiers", modifiers);
        velk::serialize(s, "statistics", statistics);
        velk::serialize(s, "detection", detection);
        serialize_with_default(s, "command_state", command_state, player_command_state{});
        serialize_with_default(s, "phase_resonance", phase_resonance, player_phase_resonance{});
        serialize_object(s, "control_groups", control_groups);
        serialize_entity_ptr_vector(s, "detection_sharing_players", detection_sharing_players);
        serialize_entity_ptr_vector(s, "research_subjects", research_subjects);
        serialize_entity_ptr_vector(s, "unity_abilities", unity_abilities);
        serialize_entity_ptr_vector(s, "npc_reward_abilities", npc_reward_abilities);
    }

    void player::make_checksum(u32& checksum, checksum_trace*) const
    {
        const u32 victory = _victory_state.has_value()
                                ? _victory_state->value + checksum_bool(_victory_state->won) + _victory_state->detail
                                : 0u;
        checksum += _player_index.raw_value() + checksum_bool(_is_npc) + static_cast<u32>(_human_state) + victory +
                    next_culture_tick.raw_value() + velk::make_checksum(options) + velk::make_checksum(ai) +
                    velk::make_checksum(influence) + velk::make_checksum(unity) + velk::make_checksum(modifiers) +
                    velk::make_checksum(statistics) + velk::make_checksum(detection) +
                    velk::make_checksum(command_state) + velk::make_checksum(phase_resonance) +
                    control_groups.make_checksum() + checksum_entity_ids(detection_sharing_players) +
                    checksum_entity_ids(research_subjects) + checksum_entity_ids(unity_abilities) +
                    checksum_entity_ids(npc_reward_abilities);
    }
} // namespace velk
