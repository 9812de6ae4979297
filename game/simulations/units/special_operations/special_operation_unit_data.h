#pragma once

#include "engine/utility/named_integral.h"

namespace velk
{
    class serializer;
    class player;
    class simulation;
    class unit;

    // The component of a special operation unit: its kind and the NPC player
    // it works for. The rest comes with the special operation units.
    class special_operation_unit_data
    {
      public:
        special_operation_unit_data(named_integral<u64> kind_index = {}, player* npc_player = nullptr)
            : _kind_index(kind_index), _npc_player(npc_player)
        {
        }

        named_integral<u64> get_kind_index() const { return _kind_index; }
        player* get_npc_player() const { return _npc_player; }

        // The special operation unit's per-run update.
        void update(simulation&, unit&) {}

        // "kind_index" (left out when it has none), "npc_player".
        friend void serialize(serializer& s, special_operation_unit_data& data);
        // The kind index's low 32 bits + the NPC player's id.
        friend u32 make_checksum(const special_operation_unit_data& data);

      private:
        named_integral<u64> _kind_index;
        player* _npc_player;
    };

    void serialize(serializer& s, special_operation_unit_data& data);
    u32 make_checksum(const special_operation_unit_data& data);
} // namespace velk
