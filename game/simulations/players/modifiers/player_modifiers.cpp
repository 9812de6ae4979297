#include "game/simulations/players/modifiers/player_modifiers.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, player_timed_modifier& modifier)
    {
        serialize(s, "source", modifier.source);
        serialize(s, "type", modifier.type);
        serialize(s, "value", modifier.value);
        serialize_with_default(s, "expire_tick", modifier.expire_tick, simulation_tick());
    }

    void serialize(serializer& s, player_modifiers& modifiers)
    {
        serialize_vector(s, "timed_modifiers", modifiers._timed_modifiers);
        serialize(s, "update_count", modifiers._update_count);
    }

    u32 make_checksum(const player_modifiers& modifiers)
    {
        return make_list_checksum(modifiers._timed_modifiers,
                                  [](const player_timed_modifier& each) {
                                      return fletcher32_of(each.source) + fletcher32_of(each.type) + each.value +
                                             each.expire_tick.raw_value();
                                  }) +
               fletcher32_of(modifiers._update_count);
    }

    modifier_values player_unit_factory_modifier_values::get(unit_factory_modifier_type type) const
    {
        const auto index = static_cast<std::size_t>(type);
        return index < type_count ? values[index] : modifier_values{};
    }

    modifier_values player_unit_factory_modifier_values::get(unit_factory_modifier_type type,
                                                             u64 build_kind_index) const
    {
        const auto index = static_cast<std::size_t>(type);
        if (index >= type_count || build_kind_index >= build_kind_count)
        {
            return {};
        }
        return build_kind_values[static_cast<std::size_t>(build_kind_index)][index];
    }
} // namespace velk

namespace velk
{
    modifier_values player_modifiers::get_npc_modifier_values(npc_modifier_type type, const player&) const
    {
        const auto index = static_cast<std::size_t>(type);
        return index < npc_modifier_values.size() ? npc_modifier_values[index] : modifier_values{};
    }
} // namespace velk
