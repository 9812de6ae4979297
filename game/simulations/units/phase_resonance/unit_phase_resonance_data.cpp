#include "game/simulations/units/phase_resonance/unit_phase_resonance_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/players/modifiers/modifier_values.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velk
{
    namespace
    {
        const player_phase_resonance_definition* unit_phase_resonance_definition(const player* owner)
        {
            if (owner == nullptr || owner->get_definition() == nullptr ||
                !owner->get_definition()->phase_resonance.has_value())
            {
                return nullptr;
            }
            return &*owner->get_definition()->phase_resonance;
        }

        void unit_phase_resonance_update_modifiers(unit& this_unit)
        {
            this_unit.get_modifiers().update_modifier_values();
            this_unit.get_weapons().update_modifier_values();
        }

        // Every strikecraft of a carrier, once each.
        template <typename Visit> void unit_phase_resonance_visit_strikecraft(unit& this_unit, Visit&& visit)
        {
            const carrier_data* carrier = this_unit.get_carrier_data();
            if (carrier == nullptr)
            {
                return;
            }
            for (unit* strikecraft : std::vector<unit*>(carrier->get_strikecraft()))
            {
                if (unit_phase_resonance_data* data = strikecraft->get_phase_resonance_data())
                {
                    visit(*data, *strikecraft);
                }
            }
        }
    } // namespace

    unit_phase_resonance_data::~unit_phase_resonance_data()
    {
        VELK_ASSERT(!_is_active);
    }

    void unit_phase_resonance_data::activate(simulation& simulation, unit& this_unit)
    {
        player* const owner = this_unit.get_owner_player();
        if (unit_phase_resonance_definition(owner) == nullptr)
        {
            return;
        }
        _track_levels = owner->phase_resonance.get_current_track_levels();
        _expire_tick = {};
        _is_active = std::any_of(_track_levels.begin(), _track_levels.end(),
                                 [](i32 level) { return level != no_phase_resonance_level; });
        if (_is_active)
        {
            unit_phase_resonance_update_modifiers(this_unit);
        }
        unit_phase_resonance_visit_strikecraft(this_unit, [&](unit_phase_resonance_data& data, unit& strikecraft) {
            data.activate(simulation, strikecraft);
        });
    }

    void unit_phase_resonance_data::update_expire_tick(simulation& simulation, unit& this_unit)
    {
        if (_is_active)
        {
            player* const owner = this_unit.get_owner_player();
            VELK_ASSERT(owner != nullptr);
            const player_phase_resonance_definition* definition = unit_phase_resonance_definition(owner);
            VELK_ASSERT(definition != nullptr);
            if (definition != nullptr)
            {
                // The unit modifier phase_resonance_bonus_duration comes with
                // the unit modifiers: until then it adds nothing.
                const f32 duration =
                    get_phase_resonance_bonus_duration(definition->base_phase_resonance_bonus_duration, 0.f, 0.f);
                _expire_tick =
                    simulation_tick(simulation.get_current_tick().value() + get_phase_resonance_bonus_ticks(duration));
            }
        }
        unit_phase_resonance_visit_strikecraft(this_unit, [&](unit_phase_resonance_data& data, unit& strikecraft) {
            data.update_expire_tick(simulation, strikecraft);
        });
    }

    void unit_phase_resonance_data::deactivate(simulation& simulation, unit& this_unit)
    {
        if (_is_active)
        {
            _is_active = false;
            _expire_tick = {};
            _track_levels = {no_phase_resonance_level, no_phase_resonance_level, no_phase_resonance_level};
            unit_phase_resonance_update_modifiers(this_unit);
        }
        unit_phase_resonance_visit_strikecraft(this_unit, [&](unit_phase_resonance_data& data, unit& strikecraft) {
            data.deactivate(simulation, strikecraft);
        });
    }

    const player_phase_resonance_level_definition* unit_phase_resonance_data::get_track_level_value(
        const player& owner_player, u64 track_index) const
    {
        VELK_ASSERT(_is_active);
        const player_phase_resonance_definition* definition = unit_phase_resonance_definition(&owner_player);
        if (!VELK_CHECK(definition != nullptr) || !VELK_CHECK(track_index < _track_levels.size()))
        {
            return nullptr;
        }
        const i32 level_index = _track_levels[track_index];
        if (level_index == no_phase_resonance_level)
        {
            return nullptr;
        }
        // Levels come from saved state too: one the definition lacks gives nothing.
        if (!VELK_CHECK(level_index >= 0) || !VELK_CHECK(static_cast<u64>(level_index) < definition->levels.size()))
        {
            return nullptr;
        }
        return &definition->levels[static_cast<std::size_t>(level_index)];
    }

    f32 get_phase_resonance_bonus_duration(f32 base_duration, f32 additive, f32 scalar)
    {
        return std::max(0.f, modifier_values{additive, scalar}.apply(base_duration));
    }

    u32 get_phase_resonance_bonus_ticks(f32 duration)
    {
        return static_cast<u32>(std::ceil(duration * 99.99999f));
    }

    void serialize(serializer& s, unit_phase_resonance_data& data)
    {
        serialize(s, "is_active", data._is_active);
        serialize_with_default(s, "expire_tick", data._expire_tick, simulation_tick());
        serialize(s, "track_levels", data._track_levels, true);
    }

    u32 make_checksum(const unit_phase_resonance_data& data)
    {
        return checksum_bool(data._is_active) + data._expire_tick.raw_value() +
               make_list_checksum(data._track_levels, [](i32 level) { return static_cast<u32>(level); });
    }
} // namespace velk
