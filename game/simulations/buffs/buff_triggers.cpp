#include "game/simulations/buffs/buff_triggers.h"

#include "engine/utility/assert.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        buff_trigger_recorder* installed_buff_trigger_recorder = nullptr;
    } // namespace

    void run_unit_buff_trigger(simulation&, unit& target, std::string_view trigger, bool)
    {
        if (installed_buff_trigger_recorder != nullptr)
        {
            installed_buff_trigger_recorder->runs.push_back(fmt::format("{} {}", trigger, target.to_string()));
        }
    }

    buff_trigger_recorder::buff_trigger_recorder()
    {
        VELK_ASSERT(installed_buff_trigger_recorder == nullptr);
        installed_buff_trigger_recorder = this;
    }

    buff_trigger_recorder::~buff_trigger_recorder()
    {
        installed_buff_trigger_recorder = nullptr;
    }
} // namespace velk
