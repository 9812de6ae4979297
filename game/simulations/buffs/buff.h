#pragma once

#include "engine/math/color.h"
#include "game/simulations/buffs/buff_definition.h"
#include "game/simulations/buffs/first_spawner.h"
#include "game/simulations/buffs/time_action_execution_state.h"
#include "game/simulations/entities/definition_entity.h"

#include <array>

namespace velk
{
    class player;

    // Where a buff is in its life; saved as its number.
    enum class buff_status : u32
    {
        pending = 0,
        active = 1,
        dead = 2,
    };

    std::string_view to_string(buff_status status);

    // An effect of a buff drawn in its owner's colours: the two colours and
    // whether they changed since the effect last took them.
    struct buff_player_colored_effect_slot
    {
        color primary;
        color secondary;
        bool has_changed = false;
    };

    // A buff that changes a unit while it lasts. A buff starts pending; the
    // rest of its life and state comes with its own subsystem.
    class buff final : public definition_entity<buff_definition>
    {
      public:
        using definition_entity::definition_entity;

        // "<buff({status} : {definition name})[{id}]>".
        std::string to_string() const override;
        // "buff_status", "pending_to_active_time" and "first_spawner" (the
        // rest of the buff's state comes with the buffs).
        void serialize(serializer& s) override;
        // The status + F(pending_to_active_time) + the first spawner's
        // checksum.
        void make_checksum(u32& checksum, checksum_trace* trace) const override;

        buff_status get_buff_status() const { return _buff_status; }
        // Activating and making buffs dead come with the buffs.
        void set_buff_status(buff_status status) { _buff_status = status; }
        bool is_dead() const { return _buff_status == buff_status::dead; }

        const velk::first_spawner& get_first_spawner() const { return _first_spawner; }
        void set_first_spawner(const velk::first_spawner& spawner) { _first_spawner = spawner; }
        // A unit goes away: the first spawner forgets it.
        void on_unit_released(const unit& released) { _first_spawner.forget_unit(released); }

        // When the pending buff may become active, in simulation seconds.
        f64 pending_to_active_time = -1.0;

        time_action_execution_state time_action_state;
        // The player whose buff it is, none for a buff of no player.
        player* owner_player = nullptr;
        std::array<buff_player_colored_effect_slot, 2> player_colored_effect_slots{};

      private:
        buff_status _buff_status = buff_status::pending;
        velk::first_spawner _first_spawner;
    };
} // namespace velk
