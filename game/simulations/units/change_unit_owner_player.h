#pragma once

namespace velk
{
    class player;
    class simulation;
    class unit;

    // Gives the unit (not a gravity well, not a phase lane) to the new owner
    // or to none. Nothing happens when the owner stays. The old owner drops
    // the unit; the new one takes it unless keep_out_of_owner is set (for a
    // unit being created, which its owner takes at the end of its commit;
    // it then had no owner). The listener hears of the change with the
    // notification flag, and unless skip_audit the audit log gets a line.
    void change_unit_owner_player(simulation& simulation, unit* unit, player* new_owner_player, bool keep_out_of_owner,
                                  bool skip_audit, bool suppress_notifications);
} // namespace velk
