#pragma once

#include "engine/utility/named_integral.h"
#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;

    // The component of a special operation unit: its kind, the NPC player
    // it works for, and the timing of its idleness.
    class special_operation_unit_data
    {
      public:
        special_operation_unit_data(named_integral<u64> kind_index = {}, player* npc_player = nullptr)
            : _kind_index(kind_index), _npc_player(npc_player)
        {
        }

        named_integral<u64> get_kind_index() const { return _kind_index; }
        player* get_npc_player() const { return _npc_player; }

        // The per-tick rule: while the unit counts as idle under its kind's
        // start condition for longer than the kind's duration, its operation
        // is over and it retreats (once, when it may jump); when the
        // condition stops holding, the over flag and that retreat order go.
        void update(simulation& simulation, unit& owner);

        bool is_special_operation_over = false;
        // When the unit became idle; none while it is not.
        simulation_tick idle_start_tick;

        friend void serialize(serializer& s, special_operation_unit_data& data);

      private:
        named_integral<u64> _kind_index;
        player* _npc_player;
    };

    // "kind_index", "npc_player", "is_special_operation_over",
    // "idle_start_tick" (default none). Needs the simulation serializer
    // params: a kind index that is not one of the simulation's special
    // operation unit kinds is a reader error and leaves the index as it was.
    void serialize(serializer& s, special_operation_unit_data& data);
} // namespace velk
