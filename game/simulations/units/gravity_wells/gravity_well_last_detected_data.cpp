#include "game/simulations/units/gravity_wells/gravity_well_last_detected_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/loot/unit_loot_data.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <limits>

namespace velk
{
    namespace
    {
        bool last_detected_is_cease_fire_ally(const player& viewer, const player& owner)
        {
            return viewer.alliances.has_alliance(player_alliance_type::cease_fire, owner.get_player_index());
        }

        // Counts the units by identity in list order, skipping those the
        // viewer owns when asked to.
        void last_detected_count_units(std::vector<unit_count_entry>& entries, const std::vector<unit*>& units,
                                       const player* skipped_owner)
        {
            entries.clear();
            for (const unit* each : units)
            {
                if (skipped_owner != nullptr && each->get_owner_player() == skipped_owner)
                {
                    continue;
                }
                const unit_count_entry identity = make_unit_count_identity(*each);
                const auto found = std::find_if(entries.begin(), entries.end(), [&](const unit_count_entry& entry) {
                    return has_same_identity(entry, identity);
                });
                if (found != entries.end())
                {
                    ++found->count;
                }
                else
                {
                    entries.push_back(identity);
                    entries.back().count = 1;
                }
            }
        }
    } // namespace

    unit_count_entry make_unit_count_identity(const unit& counted)
    {
        unit_count_entry identity;
        identity.unit_definition = counted.get_definition();
        if (const strikecraft_data* strikecraft = counted.get_strikecraft_data())
        {
            identity.strikecraft_owner_carrier_definition = strikecraft->owner_carrier_definition;
        }
        if (const special_operation_unit_data* special = counted.get_special_operation_unit_data())
        {
            identity.special_operation_unit_kind_index = named_integral<u64>(special->get_kind_index().raw_value());
        }
        if (const player* owner = counted.get_owner_player())
        {
            identity.player_index = owner->get_player_index();
        }
        return identity;
    }

    bool has_same_identity(const unit_count_entry& a, const unit_count_entry& b)
    {
        return a.unit_definition == b.unit_definition &&
               a.strikecraft_owner_carrier_definition == b.strikecraft_owner_carrier_definition &&
               a.special_operation_unit_kind_index == b.special_operation_unit_kind_index &&
               a.player_index == b.player_index;
    }

    bool has_live_enemy_jump_inhibitor(const player* viewer, const unit& gravity_well)
    {
        if (viewer == nullptr)
        {
            return false;
        }
        for (const unit* inhibitor : gravity_well.get_gravity_well_data()->get_built_jump_inhibitors())
        {
            if (!VELK_CHECK(inhibitor != nullptr))
            {
                continue;
            }
            const player* owner = inhibitor->get_owner_player();
            if (owner != nullptr && owner != viewer && !last_detected_is_cease_fire_ally(*viewer, *owner))
            {
                return true;
            }
        }
        return false;
    }

    void gravity_well_last_detected_data::update(const player* viewer, const unit& gravity_well,
                                                 const gravity_well_player_data& player_data)
    {
        last_detected_count_units(attackable_enemy_units, player_data.get_attackable_enemy_units(), nullptr);
        // Without a viewer nothing is skipped: no unit is the viewer's.
        last_detected_count_units(attackable_friendly_not_self_units, player_data.get_attackable_friendly_units(),
                                  viewer);
        loot.reset();
        for (const unit* each : gravity_well.get_gravity_well_data()->get_loot_units())
        {
            if (!each->get_health().is_dead() && each->get_loot_data() != nullptr)
            {
                loot = each->get_loot_data()->get_params();
                break;
            }
        }
        has_any_phase_lane_stabilizer = !player_data.get_usable_phase_lane_stabilizers().empty();
        has_any_enemy_jump_inhibitor = has_live_enemy_jump_inhibitor(viewer, gravity_well);
    }

    void gravity_well_last_detected_data::adjust_unit_count(const player* viewer, const unit& counted, i64 delta)
    {
        const player* owner = counted.get_owner_player();
        if (viewer == nullptr || owner == nullptr || owner == viewer)
        {
            return;
        }
        std::vector<unit_count_entry>& entries = last_detected_is_cease_fire_ally(*viewer, *owner)
                                                     ? attackable_friendly_not_self_units
                                                     : attackable_enemy_units;
        const unit_count_entry identity = make_unit_count_identity(counted);
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const unit_count_entry& entry) {
            return has_same_identity(entry, identity);
        });
        if (found != entries.end())
        {
            if (delta >= 0)
            {
                found->count += static_cast<u64>(delta);
            }
            else
            {
                // The magnitude of the most negative delta still fits u64.
                const u64 lowered = static_cast<u64>(-(delta + 1)) + 1u;
                found->count -= std::min(lowered, found->count);
            }
            return;
        }
        if (delta >= 1)
        {
            entries.push_back(identity);
            entries.back().count = static_cast<u64>(delta);
        }
    }

    void serialize_gravity_well_last_detected_data(serializer& s, std::string_view key,
                                                   gravity_well_last_detected_data& data)
    {
        begin_object(s, key);
        serialize_vector(s, "attackable_enemy_units", data.attackable_enemy_units);
        serialize_vector(s, "attackable_friendly_not_self_units", data.attackable_friendly_not_self_units);
        serialize_optional(s, "loot", data.loot);
        serialize_culture_data(s, data.culture_data);
        serialize(s, "has_any_phase_lane_stabilizer", data.has_any_phase_lane_stabilizer);
        serialize(s, "has_any_enemy_jump_inhibitor", data.has_any_enemy_jump_inhibitor);
        end_object(s);
    }

    u32 make_checksum(const gravity_well_last_detected_data& data)
    {
        const auto entry_sum = [](const unit_count_entry& entry) { return make_checksum(entry); };
        return make_list_checksum(data.attackable_enemy_units, entry_sum) +
               make_list_checksum(data.attackable_friendly_not_self_units, entry_sum) +
               (data.loot.has_value() ? 1u : 0u) + make_checksum_gravity_well_culture_data(data.culture_data) +
               checksum_bool(data.has_any_phase_lane_stabilizer) + checksum_bool(data.has_any_enemy_jump_inhibitor);
    }

    bool has_been_detected(const unit& gravity_well, const gravity_well_player_data* player_data)
    {
        if (gravity_well.get_gravity_well_data()->is_existence_known_to_all || player_data == nullptr)
        {
            return true;
        }
        return player_data->last_detected_tick.has_value();
    }

    std::optional<loot_contents> get_loot(const unit& gravity_well, const gravity_well_player_data* player_data)
    {
        if (player_data != nullptr && !player_data->is_fully_detected())
        {
            return player_data->last_detected_data.loot;
        }
        const std::vector<unit*>& loot_units = gravity_well.get_gravity_well_data()->get_loot_units();
        if (loot_units.empty())
        {
            return std::nullopt;
        }
        // Only the first loot unit counts here, dead or not.
        const unit* first = loot_units.front();
        if (first->get_health().is_dead() || first->get_loot_data() == nullptr)
        {
            return std::nullopt;
        }
        return first->get_loot_data()->get_params();
    }

    bool has_any_enemy_jump_inhibitor(const unit& gravity_well, const gravity_well_player_data* player_data)
    {
        if (player_data == nullptr)
        {
            return false;
        }
        if (player_data->is_fully_detected())
        {
            return has_live_enemy_jump_inhibitor(player_data->get_player(), gravity_well);
        }
        return player_data->last_detected_data.has_any_enemy_jump_inhibitor;
    }
} // namespace velk
