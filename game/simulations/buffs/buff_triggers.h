#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class simulation;
    class unit;

    // Runs a trigger on the unit's buffs: its pending buffs that are not dead
    // and whose start time has come (when with_pending is set), then its
    // active buffs that are not dead. The buffs' trigger actions come with
    // the buffs; so far every call is only recorded for whoever listens.
    void run_unit_buff_trigger(simulation& simulation, unit& target, std::string_view trigger, bool with_pending);

    // Hears every trigger run while it is installed (one at a time).
    class buff_trigger_recorder
    {
      public:
        buff_trigger_recorder();
        ~buff_trigger_recorder();
        buff_trigger_recorder(const buff_trigger_recorder&) = delete;
        buff_trigger_recorder& operator=(const buff_trigger_recorder&) = delete;

        // "{trigger} {unit}", one per run, in order.
        std::vector<std::string> runs;
    };
} // namespace velk
