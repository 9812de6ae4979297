#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/npc/npc_state.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/time/simulation_time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velk
{
    namespace
    {
        // Seconds to whole ticks, rounded up. The factor is the largest float
        // below 100, so that 0.3 seconds give 30 ticks and not 31.
        u32 npc_event_seconds_to_ticks(f32 seconds)
        {
            const f32 ticks = std::ceil(seconds * 99.99999237060547f);
            if (!(ticks > 0.f))
            {
                return 0;
            }
            return ticks >= 4294967040.f ? 4294967040u : static_cast<u32>(ticks);
        }

        const npc_event_definition* npc_event_find_definition(const player& npc, std::optional<u64> index)
        {
            const npc_definition* const definition = npc.get_definition()->npc.get();
            if (definition == nullptr || !index.has_value() || *index >= definition->events.size())
            {
                return nullptr;
            }
            return &definition->events[static_cast<std::size_t>(*index)];
        }
        // The weighted pick of the event list: one draw.
        u64 npc_event_pick_index(simulation& simulation, const std::vector<npc_event_definition>& events)
        {
            f32 total_weight = 0.f;
            for (const npc_event_definition& each : events)
            {
                total_weight += each.weight;
            }
            // Event weights are not checked at load: a bad total must not reach
            // the draw's assertion.
            total_weight = std::isfinite(total_weight) ? std::max(total_weight, 0.f) : 0.f;
            const npc_event_definition& picked = simulation.get_random_stream().pick_weighted(
                events, total_weight, [](const npc_event_definition& each) { return each.weight; });
            return static_cast<u64>(&picked - events.data());
        }
    } // namespace

    void npc_event_state::clear_running_event()
    {
        running_event_level = no_event_level;
        running_event_index.reset();
        running_start_tick = simulation_tick();
    }

    f32 npc_event_state::get_running_progress(const simulation& simulation, const player& npc) const
    {
        const npc_event_definition* const event = npc_event_find_definition(npc, running_event_index);
        VELK_ASSERT(event != nullptr && event->running_duration.has_value());
        const simulation_tick now = simulation.get_current_tick();
        if (event == nullptr || !event->running_duration.has_value() || !running_start_tick.has_value() ||
            !now.has_value() || now.value() < running_start_tick.value())
        {
            return 1.f;
        }
        const f32 seconds = get_seconds_between_ticks(running_start_tick, now);
        const f32 duration = *event->running_duration;
        return std::min(std::abs(duration) > 0.0001f ? seconds / duration : seconds, 1.f);
    }

    void npc_event_state::update(simulation& simulation, player& npc)
    {
        if (simulation.get_game_over_tick().has_value())
        {
            return;
        }
        const simulation_tick now = simulation.get_current_tick();
        if (running_event_index.has_value())
        {
            if (get_running_progress(simulation, npc) >= 1.f)
            {
                ++completed_event_count;
                clear_running_event();
            }
            return;
        }
        if (next_event_index.has_value())
        {
            if (now.has_value() && next_event_tick.has_value() && now.value() >= next_event_tick.value())
            {
                const npc_event_definition* const event = npc_event_find_definition(npc, next_event_index);
                if (event != nullptr && event->running_duration.has_value())
                {
                    running_event_level = get_npc_level(simulation);
                    running_event_index = next_event_index;
                    running_start_tick = now;
                    simulation.get_event_listener().handle_npc_raid_event_running(npc);
                }
                else
                {
                    ++completed_event_count;
                }
                next_event_index.reset();
                next_event_tick = simulation_tick();
            }
            return;
        }
        const npc_definition* const definition = npc.get_definition()->npc.get();
        if (definition == nullptr || definition->events.empty())
        {
            return;
        }
        const u64 index = npc_event_pick_index(simulation, definition->events);
        const npc_event_definition& picked = definition->events[static_cast<std::size_t>(index)];
        const float_range& cooldown = completed_event_count == 0 ? picked.initial_cooldown : picked.cooldown_duration;
        const f32 delay = cooldown.min_value >= cooldown.max_value
                              ? cooldown.min_value
                              : simulation.get_random_stream().next_float(cooldown.min_value, cooldown.max_value);
        next_event_index = index;
        const u64 tick = static_cast<u64>(now.has_value() ? now.value() : 0u) + npc_event_seconds_to_ticks(delay);
        next_event_tick = simulation_tick(static_cast<u32>(std::min<u64>(tick, 4294967294u)));
    }

    void npc_event_state::make_next_event_due(simulation& simulation, const player& npc)
    {
        const npc_definition* const definition = npc.get_definition()->npc.get();
        if (definition == nullptr || definition->events.empty())
        {
            return;
        }
        next_event_index = npc_event_pick_index(simulation, definition->events);
        next_event_tick = simulation.get_current_tick();
    }

    void serialize(serializer& s, npc_event_state& state)
    {
        serialize_i32_with_default(s, "running_event_level", state.running_event_level,
                                   npc_event_state::no_event_level);
        serialize_optional_size(s, "running_event_index", state.running_event_index);
        serialize_with_default(s, "running_start_tick", state.running_start_tick, simulation_tick());
        serialize_optional_size(s, "next_event_index", state.next_event_index);
        serialize_with_default(s, "next_event_tick", state.next_event_tick, simulation_tick());
        serialize_size_with_default(s, "completed_event_count", state.completed_event_count, 0);
    }

    u32 make_checksum(const npc_event_state& state)
    {
        const auto index_term = [](const std::optional<u64>& index) {
            return index.has_value() ? fletcher32_of(*index) + 1u : 0u;
        };
        return static_cast<u32>(state.running_event_level) + index_term(state.running_event_index) +
               state.running_start_tick.raw_value() + index_term(state.next_event_index) +
               state.next_event_tick.raw_value() + fletcher32_of(state.completed_event_count);
    }
} // namespace velk
