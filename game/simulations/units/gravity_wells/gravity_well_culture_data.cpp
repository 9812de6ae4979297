#include "game/simulations/units/gravity_wells/gravity_well_culture_data.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace velk
{
    namespace
    {
        void serialize_culture_rate_entry(serializer& s, culture_rate_entry& entry)
        {
            serialize_with_default(s, "player_index", entry.player, player_index());
            serialize_finite(s, "rate", entry.rate);
            if (s.is_reading() && (!entry.player.has_value() || !(entry.rate >= 0.f)))
            {
                s.get_reader().add_error(fmt::format("bad culture rate entry. player_index={} rate={}",
                                                     entry.player.raw_value(), entry.rate));
                entry = {};
            }
        }
    } // namespace

    void serialize(serializer& s, culture_rate_entry& entry)
    {
        serialize_culture_rate_entry(s, entry);
    }

    void gravity_well_player_culture_rates_data::add_rate(simulation_tick tick, player_index player, f32 delta_rate)
    {
        if (!VELK_CHECK(delta_rate >= 0.f && std::isfinite(delta_rate)) || !VELK_CHECK(player.has_value()))
        {
            return;
        }
        if (_update_tick != tick)
        {
            _update_tick = tick;
            _rates.clear();
        }
        const auto found = std::find_if(_rates.begin(), _rates.end(),
                                        [player](const culture_rate_entry& each) { return each.player == player; });
        if (found != _rates.end())
        {
            found->rate += delta_rate;
            return;
        }
        _rates.push_back({player, delta_rate});
    }

    const culture_rate_entry* gravity_well_player_culture_rates_data::get_rate(simulation_tick tick, u64 index) const
    {
        if (!VELK_CHECK(_update_tick == tick) || !VELK_CHECK(index < _rates.size()))
        {
            return nullptr;
        }
        return &_rates[index];
    }

    bool gravity_well_player_culture_rates_data::are_player_rates_recently_updated(const simulation& simulation) const
    {
        if (!_update_tick.has_value())
        {
            return false;
        }
        const u32 now = simulation.get_current_tick().raw_value();
        return now - _update_tick.raw_value() < simulation.get_time_constants().culture_update_interval.ticks;
    }

    const culture_rate_entry* gravity_well_player_culture_rates_data::get_recent_rate(const simulation& simulation,
                                                                                      u64 index) const
    {
        if (!VELK_CHECK(are_player_rates_recently_updated(simulation)) || !VELK_CHECK(index < _rates.size()))
        {
            return nullptr;
        }
        return &_rates[index];
    }

    std::optional<f32> gravity_well_player_culture_rates_data::find_rate(player_index player) const
    {
        for (const culture_rate_entry& each : _rates)
        {
            if (each.player == player)
            {
                return each.rate;
            }
        }
        return std::nullopt;
    }

    void serialize_player_culture_rates(serializer& s, std::string_view key,
                                        gravity_well_player_culture_rates_data& data)
    {
        begin_object(s, key);
        serialize_with_default(s, "update_tick", data._update_tick, simulation_tick());
        serialize_vector(s, "player_rates", data._rates);
        end_object(s);
    }

    u32 make_checksum_gravity_well_player_culture_rates_data(const gravity_well_player_culture_rates_data& data)
    {
        return data._update_tick.raw_value() + make_list_checksum(data._rates, [](const culture_rate_entry& each) {
                   return static_cast<u32>(each.player.raw_value()) + fletcher32_of(each.rate);
               });
    }

    f32 gravity_well_culture_data::get_dominant_player_net_rate(const simulation& simulation,
                                                                simulation_tick tick) const
    {
        if (!VELK_CHECK(dominant_player_index.has_value()))
        {
            return 0.f;
        }
        const gravity_well_player_culture_rates_data& rates = player_culture_rates;
        if (rates._update_tick != tick || rates._rates.empty() || !(rates._rates.front().rate > 0.f) ||
            !rates._rates.front().player.has_value())
        {
            const player* dominant = simulation.get_players().get_player(dominant_player_index);
            return dominant != nullptr ? -dominant->culture.decay_rate : 0.f;
        }
        f32 dominant_rate = 0.f;
        f32 others = 0.f;
        for (const culture_rate_entry& each : rates._rates)
        {
            if (each.player == dominant_player_index)
            {
                dominant_rate = each.rate;
            }
            else
            {
                others += each.rate;
            }
        }
        if (rates._rates.front().player == dominant_player_index)
        {
            return std::max(dominant_rate - others, 0.f);
        }
        return -std::max(others - dominant_rate, 0.f);
    }

    void serialize_culture_data(serializer& s, gravity_well_culture_data& data)
    {
        begin_object(s, "culture_data");
        serialize_player_culture_rates(s, "player_culture_rates", data.player_culture_rates);
        serialize_player_culture_rates(s, "player_culture_resistance_rates", data.player_culture_resistance_rates);
        serialize_with_default(s, "dominant_player_index", data.dominant_player_index, player_index());
        serialize_finite(s, "dominant_percentage", data.dominant_percentage);
        serialize_finite(s, "next_dominant_percentage", data.next_dominant_percentage);
        serialize(s, "is_dominant_player_established", data.is_dominant_player_established);
        end_object(s);
    }

    u32 make_checksum_gravity_well_culture_data(const gravity_well_culture_data& data)
    {
        return make_checksum_gravity_well_player_culture_rates_data(data.player_culture_rates) +
               make_checksum_gravity_well_player_culture_rates_data(data.player_culture_resistance_rates) +
               data.dominant_player_index.raw_value() + fletcher32_of(data.dominant_percentage) +
               fletcher32_of(data.next_dominant_percentage) + checksum_bool(data.is_dominant_player_established);
    }
} // namespace velk
