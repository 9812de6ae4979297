#include "game/simulations/players/player_alliances.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/time/simulation_time.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, player_alliance_type_count> player_alliance_type_names = {
            "cease_fire", "share_vision", "synergy"};

        std::size_t alliance_type_slot(player_alliance_type type)
        {
            return static_cast<std::size_t>(type);
        }

        bool alliance_unit_is_fully_built(const unit& each)
        {
            return each.get_build_data() == nullptr || each.get_build_data()->get_build_percentage() >= 1.f;
        }

        // Every unit of every well leaves the player's record and joins it
        // again, so that the allied and enemy counts follow the change.
        void alliance_refresh_gravity_well_records(simulation& simulation, const player& changed)
        {
            for (unit* gravity_well : simulation.get_units()._gravity_wells)
            {
                gravity_well_data* well = gravity_well->get_gravity_well_data();
                if (well == nullptr)
                {
                    continue;
                }
                gravity_well_player_data* record = well->get_player_data(changed.get_player_index());
                if (record == nullptr)
                {
                    continue;
                }
                for (unit* each : well->get_all_units())
                {
                    const bool is_built = alliance_unit_is_fully_built(*each);
                    record->remove_unit(simulation, *gravity_well, *each, each->get_owner_player(), is_built);
                    record->add_unit(simulation, *gravity_well, *each, each->get_owner_player(), is_built);
                }
            }
        }

        u32 alliance_state_checksum(const player_alliance_state& state)
        {
            u32 sum = 0;
            for (std::size_t type = 0; type < player_alliance_type_count; ++type)
            {
                const player_alliance_type_state& type_state = state.type_states[type];
                sum += checksum_term(checksum_bool(type_state.is_allied) + type_state.start_tick.raw_value()) *
                       static_cast<u32>(type + 1);
            }
            if (state.lock_state.has_value())
            {
                sum += state.lock_state->begin_tick.raw_value() + state.lock_state->end_tick.raw_value();
            }
            return sum;
        }
    } // namespace

    std::string_view to_string(player_alliance_type type)
    {
        const auto index = static_cast<std::size_t>(type);
        return index < player_alliance_type_names.size() ? player_alliance_type_names[index] : "???";
    }

    void serialize(serializer& s, player_alliance_type_state& state)
    {
        serialize(s, "is_allied", state.is_allied);
        serialize_raw_id(s, "start_tick", state.start_tick);
    }

    void serialize(serializer& s, player_alliance_lock_state& lock)
    {
        serialize_raw_id(s, "begin_tick", lock.begin_tick);
        serialize_raw_id(s, "end_tick", lock.end_tick);
    }

    void serialize(serializer& s, player_alliance_state& state)
    {
        serialize(s, "type_states", state.type_states);
        serialize_optional(s, "lock_state", state.lock_state);
    }

    void player_alliances::setup(player& this_player, u64 player_count)
    {
        _this_player = &this_player;
        _states.resize(static_cast<std::size_t>(player_count));
    }

    player_alliance_state* player_alliances::find_state(u16 index)
    {
        return index < _states.size() ? &_states[index] : nullptr;
    }

    const player_alliance_state* player_alliances::find_state(u16 index) const
    {
        return index < _states.size() ? &_states[index] : nullptr;
    }

    bool player_alliances::has_alliance(player_alliance_type type, u16 player_index) const
    {
        const player_alliance_state* state = find_state(player_index);
        return state != nullptr && alliance_type_slot(type) < player_alliance_type_count &&
               state->type_states[alliance_type_slot(type)].is_allied;
    }

    void player_alliances::set_is_allied(simulation& simulation, player_alliance_type type, player& other,
                                         bool is_allied)
    {
        const player* other_player = &other;
        VELK_ASSERT(other_player != _this_player);
        player_alliance_state* state =
            other.get_player_index().has_value() ? find_state(other.get_player_index().value()) : nullptr;
        if (!VELK_CHECK(state != nullptr && alliance_type_slot(type) < player_alliance_type_count))
        {
            return;
        }
        player_alliance_type_state& type_state = state->type_states[alliance_type_slot(type)];
        if (!VELK_CHECK(type_state.is_allied != is_allied))
        {
            return;
        }
        type_state.is_allied = is_allied;
        if (is_allied)
        {
            type_state.start_tick = simulation.get_current_tick();
        }
        if (type == player_alliance_type::share_vision)
        {
            const auto found = std::find(_share_vision_players.begin(), _share_vision_players.end(), &other);
            if (is_allied)
            {
                VELK_ASSERT(found == _share_vision_players.end());
                if (found == _share_vision_players.end())
                {
                    _share_vision_players.push_back(&other);
                }
            }
            else if (VELK_CHECK(found != _share_vision_players.end()))
            {
                _share_vision_players.erase(found);
            }
            if (_this_player != nullptr)
            {
                _this_player->detection.update_all(simulation, true, true);
            }
        }
        else if (type == player_alliance_type::synergy && _this_player != nullptr)
        {
            _this_player->trade.refresh_trade_partner(simulation, *_this_player, other);
            _this_player->trade.update_capacity(simulation);
        }
    }

    std::optional<player_alliance_lock_state> player_alliances::get_lock_state(const player& other) const
    {
        if (other.has_lost() || !other.get_player_index().has_value())
        {
            return std::nullopt;
        }
        const player_alliance_state* state = find_state(other.get_player_index().value());
        return state != nullptr ? state->lock_state : std::nullopt;
    }

    std::optional<f32> player_alliances::get_lock_seconds_left(const simulation& simulation, const player& other) const
    {
        const std::optional<player_alliance_lock_state> lock = get_lock_state(other);
        const simulation_tick now = simulation.get_current_tick();
        if (!lock.has_value() || !lock->end_tick.has_value() || !now.has_value() ||
            now.value() >= lock->end_tick.value())
        {
            return std::nullopt;
        }
        return static_cast<f32>(
            simulation_time::get_tick_seconds(simulation_tick(lock->end_tick.value() - now.value())));
    }

    void player_alliances::set_lock_state(const player& other, const player_alliance_lock_state& lock)
    {
        player_alliance_state* state =
            other.get_player_index().has_value() ? find_state(other.get_player_index().value()) : nullptr;
        if (VELK_CHECK(state != nullptr))
        {
            state->lock_state = lock;
        }
    }

    u64 player_alliances::get_allied_player_count(const simulation& simulation, player_alliance_type type) const
    {
        u64 count = 0;
        for (const player* other : simulation.get_players().get_all_players())
        {
            if (other != _this_player && has_alliance(type, other->get_player_index()))
            {
                ++count;
            }
        }
        return count;
    }

    asset_values& player_alliances::get_committed_offer_assets(u16 index)
    {
        VELK_ASSERT(index < playable_player_count);
        return _committed_offer_assets[std::min<std::size_t>(index, playable_player_count - 1)];
    }

    exotic_counts& player_alliances::get_committed_offer_exotics(u16 index)
    {
        VELK_ASSERT(index < playable_player_count);
        return _committed_offer_exotics[std::min<std::size_t>(index, playable_player_count - 1)];
    }

    simulation_query_status_type player_alliances::break_alliance_if_allowed(simulation& simulation,
                                                                             player_alliance_type type, player& other,
                                                                             bool ignore_timed_lock)
    {
        const simulation_query_status_type status =
            can_break_alliance_query(*_this_player, simulation, type, other, ignore_timed_lock);
        if (status == simulation_query_status_type::ok)
        {
            break_alliance(simulation, type, other);
        }
        return status;
    }

    void player_alliances::break_alliance(simulation& simulation, player_alliance_type type, player& other)
    {
        player& self = *_this_player;
        set_is_allied(simulation, type, other, false);
        other.alliances.set_is_allied(simulation, type, self, false);
        set_player_alliance(simulation, self, other, type, false);
        if (type == player_alliance_type::cease_fire)
        {
            break_alliance_if_allowed(simulation, player_alliance_type::share_vision, other, false);
            break_alliance_if_allowed(simulation, player_alliance_type::synergy, other, false);
        }
    }

    u32 player_alliances::make_checksum() const
    {
        u32 sum = make_list_checksum(_states, alliance_state_checksum);
        sum += make_list_checksum(_committed_offer_assets, make_checksum_asset_values);
        sum += make_list_checksum(_committed_offer_exotics, make_checksum_exotic_counts);
        sum += make_list_checksum(_share_vision_players, [](const player* each) { return each->get_id().raw_value(); });
        return sum;
    }

    void serialize(serializer& s, player_alliances& alliances)
    {
        serialize_vector(s, "player_alliance_states", alliances._states);
        serialize(s, "committed_offer_assets", alliances._committed_offer_assets);
        std::array<std::vector<exotic_count>, playable_player_count> exotics;
        if (!s.is_reading())
        {
            for (std::size_t i = 0; i < playable_player_count; ++i)
            {
                for (const exotic_count& pair : alliances._committed_offer_exotics[i])
                {
                    exotics[i].push_back(pair);
                }
            }
        }
        serialize(s, "committed_offer_exotics", exotics);
        if (s.is_reading())
        {
            for (std::size_t i = 0; i < playable_player_count; ++i)
            {
                exotic_counts& counts = alliances._committed_offer_exotics[i];
                counts.clear();
                if (exotics[i].size() > counts.capacity())
                {
                    s.get_reader().add_error("committed_offer_exotics: more than ten exotic kinds");
                    continue;
                }
                for (const exotic_count& pair : exotics[i])
                {
                    counts.push_back(pair);
                }
            }
        }
        serialize_entity_ptr_vector(s, "share_vision_players", alliances._share_vision_players);
    }

    simulation_query_status_type can_break_alliance_query(const player& this_player, const simulation& simulation,
                                                          player_alliance_type type, const player& other,
                                                          bool ignore_timed_lock)
    {
        const bool is_self = &this_player == &other;
        const bool is_allied = this_player.alliances.has_alliance(type, other.get_player_index());
        const bool same_team =
            this_player.get_team_index().has_value() && this_player.get_team_index() == other.get_team_index();
        bool is_locked = false;
        if (const std::optional<player_alliance_lock_state> lock = this_player.alliances.get_lock_state(other))
        {
            if (!lock->end_tick.has_value())
            {
                is_locked = true;
            }
            else
            {
                const simulation_tick now = simulation.get_current_tick();
                is_locked = !ignore_timed_lock && now.has_value() && now.value() < lock->end_tick.value();
            }
        }
        if (is_self)
        {
            return simulation_query_status_type::alliance_cannot_be_broken_when_self;
        }
        if (same_team)
        {
            return simulation_query_status_type::alliance_cannot_be_broken_when_permanently_allied;
        }
        if (is_locked)
        {
            return simulation_query_status_type::alliance_cannot_be_broken_when_locked;
        }
        return is_allied ? simulation_query_status_type::ok
                         : simulation_query_status_type::alliance_cannot_be_broken_when_not_allied;
    }

    void make_player_alliance(simulation& simulation, player& a, player& b, player_alliance_type type)
    {
        a.alliances.set_is_allied(simulation, type, b, true);
        b.alliances.set_is_allied(simulation, type, a, true);
        set_player_alliance(simulation, a, b, type, true);
    }

    void set_player_alliance(simulation& simulation, player& a, player& b, player_alliance_type type, bool is_allied)
    {
        a.on_alliance_changed(simulation, b, type, is_allied);
        b.on_alliance_changed(simulation, a, type, is_allied);
        if (type == player_alliance_type::cease_fire || type == player_alliance_type::synergy)
        {
            alliance_refresh_gravity_well_records(simulation, a);
            alliance_refresh_gravity_well_records(simulation, b);
        }
        // Planet culture modifiers follow synergy once planets compute them.
        VELK_ASSERT(!simulation.has_tick_thread() || simulation.is_in_execute_tick_thread());
        simulation.get_event_listener().handle_alliance_changed(a, b, type, is_allied);
    }

    void set_player_alliance_lock(simulation& simulation, player& a, player& b, f32 seconds, bool clamp)
    {
        f32 addition = seconds;
        if (clamp)
        {
            const f32 left = a.alliances.get_lock_seconds_left(simulation, b).value_or(0.f);
            const f32 maximum = simulation.get_uniforms().player.alliance.max_alliance_lock_duration;
            addition = std::min(seconds, std::max(maximum - left, 0.f));
        }
        // The largest float below 100 ticks a second, so that a whole number
        // of seconds never rounds up past its ticks.
        constexpr f32 ticks_per_second = 99.99999f;
        const f32 tick_count = std::ceil(addition * ticks_per_second);
        const u32 ticks = tick_count > 0.f ? static_cast<u32>(tick_count) : 0u;
        const u32 now = simulation.get_current_tick().raw_value();

        player_alliance_lock_state lock{simulation_tick(now), simulation_tick(now + ticks)};
        if (const std::optional<player_alliance_lock_state> current = a.alliances.get_lock_state(b))
        {
            if (!current->end_tick.has_value())
            {
                lock = *current;
            }
            else if (current->end_tick.value() >= now)
            {
                lock = {simulation_tick(now), simulation_tick(current->end_tick.value() + ticks)};
            }
        }
        a.alliances.set_lock_state(b, lock);
        b.alliances.set_lock_state(a, lock);
    }

    player_alliance_relationship get_alliance_relationship_with_gravity_well_owner(const simulation& simulation,
                                                                                   const unit& subject,
                                                                                   const unit& gravity_well)
    {
        const player* owner = subject.get_owner_player();
        const gravity_well_data* well = gravity_well.get_gravity_well_data();
        if (owner == nullptr || well == nullptr || well->get_fixtures().empty())
        {
            return player_alliance_relationship::none;
        }
        const planet_data* planet = well->get_fixtures().front()->get_planet_data();
        if (planet == nullptr)
        {
            return player_alliance_relationship::none;
        }
        const planet_player_data* seen = planet->get_player_data(owner->get_player_index());
        if (seen == nullptr || !seen->last_detected_tick.has_value())
        {
            return player_alliance_relationship::none;
        }
        return owner->get_alliance_relationship(simulation, seen->last_detected_data.owner_player_index);
    }
} // namespace velk
