#include "sdk/win32/raw_input.h"

#include <array>
#include <mutex>

namespace velk::sdk
{
    namespace
    {
        constexpr std::size_t kept_report_count = 64;

        struct kept_report
        {
            message_lparam handle = 0;
            raw_input_report report;
        };

        struct report_ring
        {
            std::mutex mutex;
            std::array<kept_report, kept_report_count> reports;
            // Handles count up from 1, so 0 never names a report.
            message_lparam last_handle = 0;
        };

        report_ring& get_report_ring()
        {
            static report_ring ring;
            return ring;
        }

        std::size_t get_slot(message_lparam handle)
        {
            return static_cast<std::size_t>(handle) % kept_report_count;
        }
    } // namespace

    bool get_raw_input_data(message_lparam handle, raw_input_report* out_report)
    {
        report_ring& ring = get_report_ring();
        std::lock_guard lock(ring.mutex);
        if (handle <= 0 || out_report == nullptr)
        {
            return false;
        }
        const kept_report& kept = ring.reports[get_slot(handle)];
        if (kept.handle != handle)
        {
            return false;
        }
        *out_report = kept.report;
        return true;
    }

    message_lparam post_raw_input(const raw_input_report& report)
    {
        report_ring& ring = get_report_ring();
        std::lock_guard lock(ring.mutex);
        const message_lparam handle = ++ring.last_handle;
        ring.reports[get_slot(handle)] = {handle, report};
        return handle;
    }
} // namespace velk::sdk
