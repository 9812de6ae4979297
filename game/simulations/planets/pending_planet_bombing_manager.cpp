#include "game/simulations/planets/pending_planet_bombing_manager.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_collections.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/enum_name_table.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/audit/simulation_audit_record.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/planets/planet_bombing.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 2> pending_planet_bombing_action_names = {"bomb_planet",
                                                                                         "restore_planet_health"};

        u32 pending_planet_bombing_entity_checksum(const auto* entity)
        {
            return entity != nullptr ? entity->get_id().raw_value() : 0u;
        }
    } // namespace

    std::string_view to_string(pending_planet_bombing_action action)
    {
        return name_from_table(pending_planet_bombing_action_names, static_cast<u64>(action));
    }

    u32 pending_planet_bombing::make_checksum() const
    {
        return static_cast<u32>(pending_planet_bombing_action) + fletcher32_of(execute_time) +
               pending_planet_bombing_entity_checksum(destination_planet) +
               pending_planet_bombing_entity_checksum(source_unit) +
               pending_planet_bombing_entity_checksum(source_player) + fletcher32_of(bombing_damage_amount) +
               fletcher32_of(damage_duration) + (show_enemy_planet_made_dead_from_bombing_notification ? 1u : 0u);
    }

    void serialize(serializer& s, pending_planet_bombing& bombing)
    {
        serialize_enum_by_name(s, "pending_planet_bombing_action", bombing.pending_planet_bombing_action);
        serialize_finite(s, "execute_time", bombing.execute_time);
        serialize_entity_ptr(s, "destination_planet", bombing.destination_planet);
        serialize_entity_ptr(s, "source_unit", bombing.source_unit);
        serialize_entity_ptr(s, "source_player", bombing.source_player);
        serialize_finite(s, "bombing_damage_amount", bombing.bombing_damage_amount);
        serialize_finite(s, "damage_duration", bombing.damage_duration);
        velk::serialize(s, "show_enemy_planet_made_dead_from_bombing_notification",
                        bombing.show_enemy_planet_made_dead_from_bombing_notification);
    }

    pending_planet_bombing_manager::~pending_planet_bombing_manager()
    {
        VELK_ASSERT(_pending_planet_bombings.empty());
    }

    void pending_planet_bombing_manager::add_pending_planet_bombing(
        simulation& simulation, pending_planet_bombing_action action, unit& destination_planet, unit* source_unit,
        f32 bombing_damage_amount, f64 delay_time, f32 damage_duration,
        bool show_enemy_planet_made_dead_from_bombing_notification)
    {
        VELK_ASSERT(delay_time >= 0.0);
        pending_planet_bombing bombing;
        bombing.pending_planet_bombing_action = action;
        bombing.execute_time = simulation.get_current_time() + delay_time;
        bombing.destination_planet = &destination_planet;
        bombing.source_unit = source_unit;
        bombing.source_player = source_unit != nullptr ? source_unit->get_owner_player() : nullptr;
        bombing.bombing_damage_amount = bombing_damage_amount;
        bombing.damage_duration = damage_duration;
        bombing.show_enemy_planet_made_dead_from_bombing_notification =
            show_enemy_planet_made_dead_from_bombing_notification;

        // A bombing without delay goes first, so that several queued at once
        // land in the reverse order of queuing.
        auto position = _pending_planet_bombings.begin();
        if (delay_time > 0.0)
        {
            while (position != _pending_planet_bombings.end() && position->execute_time <= bombing.execute_time)
            {
                ++position;
            }
        }
        _pending_planet_bombings.insert(position, bombing);

        simulation_audit_record& record = simulation.get_audit_record();
        if (record.is_active())
        {
            simulation_audit_record_entry entry;
            entry.type = simulation_audit_record_entry_type::add_planet_bombing_damage;
            if (source_unit != nullptr)
            {
                entry.source = named_integral<u32>(source_unit->get_id().raw_value());
            }
            entry.destination = named_integral<u32>(destination_planet.get_id().raw_value());
            entry.checksum_0 = bombing.make_checksum();
            record.add_entry(entry);
        }
    }

    std::optional<pending_damage_window> pending_planet_bombing_manager::get_time_window(
        const simulation& simulation) const
    {
        const simulation_tick tick = simulation.get_current_tick();
        if (!tick.has_value() || tick.value() == 0 || tick.value() % _time_window_interval != 0)
        {
            return std::nullopt;
        }
        const f64 start = static_cast<f64>(static_cast<u64>(tick.value() - _time_window_interval) * 10) * 0.001;
        return pending_damage_window{start, simulation.get_current_time()};
    }

    void pending_planet_bombing_manager::update(simulation& simulation)
    {
        const std::optional<pending_damage_window> window = get_time_window(simulation);
        const f64 now = simulation.get_current_time();
        auto each = _pending_planet_bombings.begin();
        while (each != _pending_planet_bombings.end() && each->execute_time <= now)
        {
            bool is_done = true;
            planet_data* const data =
                each->destination_planet != nullptr ? each->destination_planet->get_planet_data() : nullptr;
            if (VELK_CHECK(data != nullptr))
            {
                switch (each->pending_planet_bombing_action)
                {
                case pending_planet_bombing_action::bomb_planet:
                    is_done = apply_planet_bombing(simulation, *each, window);
                    break;
                case pending_planet_bombing_action::restore_planet_health:
                    data->current_health_points = std::min(data->current_health_points + each->bombing_damage_amount,
                                                           data->get_max_health_points());
                    break;
                default:
                    VELK_ASSERT(false);
                    break;
                }
            }
            each = is_done ? _pending_planet_bombings.erase(each) : std::next(each);
        }
    }

    void pending_planet_bombing_manager::remove_released_unit(const unit& released)
    {
        for (auto each = _pending_planet_bombings.begin(); each != _pending_planet_bombings.end();)
        {
            if (each->destination_planet == &released)
            {
                each = _pending_planet_bombings.erase(each);
                continue;
            }
            if (each->source_unit == &released)
            {
                each->source_unit = nullptr;
            }
            ++each;
        }
    }

    std::string pending_planet_bombing_manager::validate_loaded() const
    {
        for (const pending_planet_bombing& each : _pending_planet_bombings)
        {
            if (each.destination_planet == nullptr || each.destination_planet->get_planet_data() == nullptr)
            {
                return "pending_planet_bombings: a bombing's destination is not a planet";
            }
        }
        return {};
    }

    void serialize_pending_planet_bombings(serializer& s, pending_planet_bombing_manager& manager)
    {
        serialize_list(s, "pending_planet_bombings", manager._pending_planet_bombings);
    }

    u32 pending_planet_bombing_manager::make_checksum() const
    {
        return make_list_checksum(_pending_planet_bombings,
                                  [](const pending_planet_bombing& each) { return each.make_checksum(); });
    }
} // namespace velk
