#include "game/simulations/core/stand_in_calls.h"

#include "engine/utility/assert.h"

namespace velk
{
    namespace
    {
        stand_in_call_recorder* installed_stand_in_call_recorder = nullptr;
    } // namespace

    void record_stand_in_call(std::string call)
    {
        if (installed_stand_in_call_recorder != nullptr)
        {
            installed_stand_in_call_recorder->calls.push_back(std::move(call));
        }
    }

    stand_in_call_recorder::stand_in_call_recorder()
    {
        VELK_ASSERT(installed_stand_in_call_recorder == nullptr);
        installed_stand_in_call_recorder = this;
    }

    stand_in_call_recorder::~stand_in_call_recorder()
    {
        installed_stand_in_call_recorder = nullptr;
    }
} // namespace velk
