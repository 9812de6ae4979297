#include "sdk/pix/pix.h"

#include <atomic>

namespace velk::sdk::pix
{
    namespace
    {
        std::atomic<event_recorder*> pix_installed_recorder{nullptr};
    } // namespace

    event_recorder* set_event_recorder(event_recorder* recorder)
    {
        return pix_installed_recorder.exchange(recorder, std::memory_order_acq_rel);
    }

    void begin_event(const char* name)
    {
        if (event_recorder* recorder = pix_installed_recorder.load(std::memory_order_acquire))
        {
            recorder->on_begin_event(name);
        }
    }

    void end_event()
    {
        if (event_recorder* recorder = pix_installed_recorder.load(std::memory_order_acquire))
        {
            recorder->on_end_event();
        }
    }
} // namespace velk::sdk::pix
