#pragma once

// The checks every command makes on the values it carries before it acts on
// them. Commands arrive from other players, so each index, count, amount and
// float is untrusted: a value out of range refuses the command (or the rest
// of its repetitions) silently, the same way on every peer, and never
// reaches an assertion.

#include "engine/math/float3.h"
#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/core/galaxy_offset.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/entities/entity_definition_factory.h"
#include "game/simulations/exotics/exotic_type_index.h"
#include "game/simulations/players/player_index.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class player;
    class random_stream;
    class simulation;

    // The player of the index when it has one and the player exists, else
    // none. An index without a value is none here; commands that give it the
    // meaning "every player" test has_value first.
    player* find_command_player(const simulation& simulation, player_index index);

    // The index names one of the playable players' places (0 to 9), whether
    // or not a player holds it.
    bool is_playable_player_index(player_index index);

    // The stored definition of the installed factory of T at the index, or
    // none: for an index without a value, one past the stored definitions or
    // when no factory is installed.
    template <typename T> T* find_command_definition(entity_definition_index index)
    {
        // Only entity_definition_factory<T> objects are ever installed for
        // the definition classes.
        resource_factory* const installed = resource_ptr<T>::s_factory;
        if (installed == nullptr)
        {
            return nullptr;
        }
        return static_cast<entity_definition_factory<T>*>(installed)->get_definition_by_index(index);
    }

    // The stored definition the reference names, or none when its id is
    // empty or names no definition; unlike resource_ptr::get it reports
    // nothing and never falls back.
    template <typename T> T* find_command_definition(const resource_ptr<T>& reference)
    {
        resource_factory* const installed = resource_ptr<T>::s_factory;
        if (installed == nullptr || !reference.has_id())
        {
            return nullptr;
        }
        entity_definition* const found =
            static_cast<entity_definition_factory<T>*>(installed)->find_entity_definition(reference.get_id());
        return found != nullptr ? static_cast<T*>(found) : nullptr;
    }

    // The exotic kind index names one of the kinds (at most ten).
    bool is_valid_command_exotic_type_index(exotic_type_index index);

    // A named index that has a value below the count (slots, stages,
    // abilities).
    template <typename NamedIndex> bool is_command_index_below(NamedIndex index, u64 count)
    {
        return index.has_value() && static_cast<u64>(index.raw_value()) < count;
    }

    // Finite floats: a command carrying an infinity or a NaN does nothing.
    inline bool is_finite_command_value(f32 value)
    {
        return std::isfinite(value);
    }
    inline bool is_finite_command_value(f64 value)
    {
        return std::isfinite(value);
    }
    bool is_finite_command_value(const float3& value);
    bool is_finite_command_value(const galaxy_offset& value);
    // No offset is finite.
    bool is_finite_command_value(const std::optional<galaxy_offset>& value);
    bool is_finite_command_value(const destination_snapshot& value);

    // The most repetitions any one command carries out, whatever its count:
    // far above any queue a player can fill, small enough that a count of
    // 2^64 - 1 does bounded work on every peer.
    inline constexpr u64 max_command_repetitions = 1024;

    // The count capped by the limit (a queue's room, the pool's room) and by
    // max_command_repetitions.
    inline u64 cap_command_count(u64 count, u64 limit = max_command_repetitions)
    {
        return std::min({count, limit, max_command_repetitions});
    }

    // |delta| in 64 bits, so that the most negative 32-bit value does not
    // overflow.
    inline u64 get_command_delta_magnitude(i32 delta)
    {
        const i64 wide = delta;
        return static_cast<u64>(wide < 0 ? -wide : wide);
    }

    // The value moved by the delta in 64 bits, held within [low, high].
    inline i64 apply_command_delta(i64 value, i32 delta, i64 low, i64 high)
    {
        return std::clamp(value + static_cast<i64>(delta), low, high);
    }

    // The indices 0 to count - 1 in the order repeated draws take them: each
    // draw is an index in [0, remaining - 1] among the elements not taken
    // yet, kept in their order. The same draws and result as erasing each
    // drawn element from a list, in n log n rather than n squared, so long
    // lists from a peer stay cheap.
    std::vector<std::size_t> draw_command_removal_order(random_stream& stream, std::size_t count);

    // The longest name a player may give a unit, in UTF-16 code units.
    inline constexpr std::size_t max_command_name_length = 32;

    // The text without control characters (below 0x20, and 0x7f to 0x9f),
    // cut to the longest length without splitting a surrogate pair.
    std::u16string make_command_text(std::u16string_view text, std::size_t max_length = max_command_name_length);
} // namespace velk
