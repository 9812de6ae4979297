#include "game/simulations/players/ai/player_ai.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/exotics/exotic_definition.h"
#include "game/simulations/players/player_alliance_offer.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"

#include <cmath>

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

    f32 player_ai::get_party_trade_value(const simulation& simulation, const player_alliance_offer_party& party)
    {
        const game_uniforms& uniforms = simulation.get_uniforms();
        const asset_values& weights = uniforms.player_ai.asset_ai_trade_values;
        f32 value = party.assets.credits * weights.credits + party.assets.metal * weights.metal +
                    party.assets.crystal * weights.crystal;
        for (const exotic_count& each : party.exotics)
        {
            if (!each.type.has_value() || each.type.value() >= uniforms.exotic.type_datas.size())
            {
                continue;
            }
            const exotic_definition* definition = uniforms.exotic.type_datas[each.type.value()].entity.get();
            if (definition != nullptr)
            {
                value += static_cast<f32>(each.count) * definition->ai_trade_value;
            }
        }
        return value;
    }

    f32 player_ai::get_offer_trade_value(const simulation& simulation, player_index own_index,
                                         const player_alliance_offer& offer)
    {
        const bool is_own_a = offer.player_a.player_index == own_index;
        const player_alliance_offer_party& own = is_own_a ? offer.player_a : offer.player_b;
        const player_alliance_offer_party& other = is_own_a ? offer.player_b : offer.player_a;
        return get_party_trade_value(simulation, other) - get_party_trade_value(simulation, own);
    }

    void serialize(serializer& s, player_ai& ai)
    {
        serialize(s, "is_enabled", ai._is_enabled);
        serialize(s, "difficulty", ai._difficulty);
        serialize(s, "behavior", ai._behavior);
        begin_object(s, "directives");
        serialize_optional(s, "directive", ai._directive);
        end_object(s);
        using trade_values = decltype(ai.accumulated_trade_values);
        serialize_with_default(s, "accumulated_trade_values", ai.accumulated_trade_values, trade_values{});
        if (s.is_reading())
        {
            for (f32& value : ai.accumulated_trade_values)
            {
                if (!std::isfinite(value))
                {
                    s.get_reader().add_error("accumulated_trade_values: not finite");
                    value = 0.f;
                }
            }
        }
    }

    u32 make_checksum(const player_ai& ai)
    {
        const u32 directive = ai._directive.has_value()
                                  ? static_cast<u32>(ai._directive->type) + ai._directive->gravity_well_id.raw_value() +
                                        ai._directive->owner_player.raw_value()
                                  : 0u;
        return checksum_bool(ai._is_enabled) + ai._difficulty + ai._behavior + directive +
               make_list_checksum(ai.accumulated_trade_values, [](f32 value) { return fletcher32_of(value); });
    }
} // namespace velk
