#pragma once

#include "sdk/pix/pix.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velk::testing
{
    // While alive, records the name of every profiler zone opened, with the
    // thread that opened it. Installs itself as the only recorder.
    class profile_zone_recorder final : public sdk::pix::event_recorder
    {
      public:
        profile_zone_recorder();
        ~profile_zone_recorder() override;

        profile_zone_recorder(const profile_zone_recorder&) = delete;
        profile_zone_recorder& operator=(const profile_zone_recorder&) = delete;

        void on_begin_event(const char* name) override;
        void on_end_event() override;

        // The zones the thread opened, in order (by default the calling one).
        std::vector<std::string> zones(std::thread::id thread = std::this_thread::get_id()) const;
        // Every zone of any thread, in the order opened.
        std::vector<std::string> all_zones() const;
        // Zones opened and not yet closed, over every thread.
        long open_zone_count() const;
        void clear();

      private:
        struct entry
        {
            std::thread::id thread;
            std::string name;
        };

        mutable std::mutex _mutex;
        std::vector<entry> _entries;
        long _open_count = 0;
        sdk::pix::event_recorder* _previous;
    };
} // namespace velk::testing
