#include "game/simulations/players/ai/player_ai.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"

namespace velk
{
    void serialize(serializer& s, player_ai_directive& directive)
    {
        serialize_enum_by_value(s, "type", directive.type);
        serialize_raw_id(s, "gravity_well", directive.gravity_well_id);
        serialize_raw_id(s, "owner_player", directive.owner_player);
    }

    simulation_query_status player_ai::make_can_set_directive_query(bool has_synergy_alliance) const
    {
        if (!_is_enabled)
        {
            return simulation_query_status_type::player_ai_directive_requires_ai_player;
        }
        if (!has_synergy_alliance)
        {
            return simulation_query_status_type::player_ai_directive_requires_synergy_alliance;
        }
        if (_directive.has_value())
        {
            return simulation_query_status_type::player_ai_directive_already_exists;
        }
        return simulation_query_status_type::ok;
    }

    simulation_query_status player_ai::make_can_remove_directive_query(player_index issuing_player) const
    {
        if (!_directive.has_value())
        {
            return simulation_query_status_type::player_ai_directive_does_not_exist;
        }
        if (_directive->owner_player != issuing_player)
        {
            return simulation_query_status_type::player_ai_directive_is_owned_by_another_player;
        }
        return simulation_query_status_type::ok;
    }

    void serialize(serializer& s, player_ai& ai)
    {
        serialize(s, "is_enabled", ai._is_enabled);
        serialize(s, "difficulty", ai._difficulty);
        serialize(s, "behavior", ai._behavior);
        begin_object(s, "directives");
        serialize_optional(s, "directive", ai._directive);
        end_object(s);
    }

    u32 make_checksum(const player_ai& ai)
    {
        const u32 directive = ai._directive.has_value()
                                  ? static_cast<u32>(ai._directive->type) + ai._directive->gravity_well_id.raw_value() +
                                        ai._directive->owner_player.raw_value()
                                  : 0u;
        return checksum_bool(ai._is_enabled) + ai._difficulty + ai._behavior + directive;
    }
} // namespace velk
