#pragma once

#include "engine/collections/list.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/units/damage/pending_damage_manager.h"

#include <optional>
#include <string>
#include <string_view>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;

    // What a pending bombing does to its planet when its time comes.
    enum class pending_planet_bombing_action : u32
    {
        // The planet takes the bombing (shields, then health).
        bomb_planet = 0,
        // The planet's health grows by the amount, up to its maximum.
        restore_planet_health = 1,
        count = 2,
    };

    std::string_view to_string(pending_planet_bombing_action action);

    // A bombing that lands on a planet later: when, on which planet, from
    // whom and how much it deals (over damage_duration seconds, or at once
    // when that is 0).
    struct pending_planet_bombing
    {
        velk::pending_planet_bombing_action pending_planet_bombing_action =
            velk::pending_planet_bombing_action::bomb_planet;
        // Seconds of simulation time.
        f64 execute_time = 0.0;
        // Never null while queued.
        unit* destination_planet = nullptr;
        // Null once that unit is released.
        unit* source_unit = nullptr;
        // The source unit's owner when the bombing was queued.
        player* source_player = nullptr;
        f32 bombing_damage_amount = 0.f;
        // Seconds; 0 deals everything at once.
        f32 damage_duration = 0.f;
        bool show_enemy_planet_made_dead_from_bombing_notification = true;

        // The wrapping sum of the action, the time's bits, the three ids (0
        // for a null one), the amount's and duration's bits and 1 for the
        // notification flag.
        u32 make_checksum() const;
    };

    // The record's keys in their fixed order, the action by name; the unit
    // and player references by id.
    void serialize(serializer& s, pending_planet_bombing& bombing);

    // The bombings on their way to planets, in application order: due ones
    // are applied on the tick thread once their time has come; timed ones
    // deal their share only every 20 ticks, over the window since the
    // previous such tick.
    class pending_planet_bombing_manager
    {
      public:
        // Every bombing must have landed or been dropped.
        ~pending_planet_bombing_manager();

        // Queues one bombing: without delay in front of every other, with
        // one before the first that lands later (equal times keep their
        // queuing order). The source player is the source unit's owner now.
        void add_pending_planet_bombing(simulation& simulation, pending_planet_bombing_action action,
                                        unit& destination_planet, unit* source_unit, f32 bombing_damage_amount,
                                        f64 delay_time, f32 damage_duration,
                                        bool show_enemy_planet_made_dead_from_bombing_notification);

        // Applies the bombings whose time has come; a bombing that is not
        // finished stays for the next window.
        void update(simulation& simulation);

        // A released unit: its planet's bombings go, bombings it made lose
        // their source unit (the source player stays).
        void remove_released_unit(const unit& released);

        const list<pending_planet_bombing>& get_pending_planet_bombings() const { return _pending_planet_bombings; }

        // The window of timed bombings on this tick, none between windows.
        std::optional<pending_damage_window> get_time_window(const simulation& simulation) const;

        // A problem of loaded bombings (a destination that is not a
        // planet, an action out of range, a time or amount not finite), or
        // empty.
        std::string validate_loaded() const;

        // "pending_planet_bombings": the records in list order.
        friend void serialize_pending_planet_bombings(serializer& s, pending_planet_bombing_manager& manager);
        // The position-weighted sum of the records' checksums.
        u32 make_checksum() const;

      private:
        static constexpr u32 _time_window_interval = 20;
        list<pending_planet_bombing> _pending_planet_bombings;
    };

    void serialize_pending_planet_bombings(serializer& s, pending_planet_bombing_manager& manager);
} // namespace velk
