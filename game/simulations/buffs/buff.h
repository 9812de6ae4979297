#pragma once

#include "engine/math/color.h"
#include "game/simulations/actions/action_params.h"
#include "game/simulations/buffs/buff_definition.h"
#include "game/simulations/buffs/first_spawner.h"
#include "game/simulations/buffs/time_action_execution_state.h"
#include "game/simulations/entities/definition_entity.h"

#include <array>

namespace velk
{
    class action_data_source_definition;
    class player;
    class simulation;
    class unit;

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
        // "buff_status", "pending_to_active_time", "level" (left out when
        // none), "action_data_source_definition" (left out when none) and
        // "first_spawner", "first_spawner_spell_power" (left out at 0; the rest of the
        // buff's state comes with the buffs).
        void serialize(serializer& s) override;
        // The status + F(pending_to_active_time) + the level + the text
        // checksum of the data source's name + the first spawner's checksum
        // + F(first_spawner_spell_power).
        void make_checksum(u32& checksum, checksum_trace* trace) const override;

        buff_status get_buff_status() const { return _buff_status; }
        // Activating and making buffs dead come with the buffs.
        void set_buff_status(buff_status status) { _buff_status = status; }
        bool is_dead() const { return _buff_status == buff_status::dead; }

        const velk::first_spawner& get_first_spawner() const { return _first_spawner; }
        void set_first_spawner(const velk::first_spawner& spawner) { _first_spawner = spawner; }
        // The parameters the buff's values are evaluated with: its level, its
        // data source (both must be set), the first spawner's spell power
        // and the unit it lives on.
        action_params make_action_params(simulation& simulation, unit* current_spawner) const;
        bool can_make_action_params() const
        {
            return level != action_params::no_level && action_data_source != nullptr;
        }

        // A unit goes away: the first spawner forgets it.
        void on_unit_released(const unit& released) { _first_spawner.forget_unit(released); }

        // When the pending buff may become active, in simulation seconds.
        f64 pending_to_active_time = -1.0;

        // The level its values are read at; none until the buff is set up.
        u8 level = action_params::no_level;
        // The data source its values are declared in.
        const action_data_source_definition* action_data_source = nullptr;
        f32 first_spawner_spell_power = 0.f;
        time_action_execution_state time_action_state;
        // The player whose buff it is, none for a buff of no player.
        player* owner_player = nullptr;
        std::array<buff_player_colored_effect_slot, 2> player_colored_effect_slots{};

      private:
        buff_status _buff_status = buff_status::pending;
        velk::first_spawner _first_spawner;
    };
} // namespace velk
