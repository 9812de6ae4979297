#pragma once

#include "game/simulations/audit/simulation_audit_record_entry.h"
#include "game/simulations/time/simulation_tick.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace velk
{
    class serializer;

    // The entries of one tick.
    struct simulation_audit_record_frame
    {
        simulation_tick tick;
        std::vector<simulation_audit_record_entry> entries;
    };

    // "tick" (left out without one) and "entries".
    void serialize(serializer& s, simulation_audit_record_frame& frame);

    // A ring of the last ticks' entries, kept to find where two peers' games
    // diverged. It records from begin until a sync error stops it; the
    // recorded game then keeps it.
    class simulation_audit_record
    {
      public:
        // The extra frames come on top of the 500 every record keeps; the
        // record must not have begun yet.
        static constexpr u64 base_frame_count = 500;
        void begin(u64 extra_frame_count);

        // Recording: it has frames and no sync error stopped it.
        bool is_active() const { return !_frames.empty() && !_sync_error_tick.has_value(); }

        // Appends to the current tick's frame; the record must be active.
        void add_entry(const simulation_audit_record_entry& entry);

        // At the start of a tick while active: the next frame (the first after
        // the last) takes the tick and loses its entries.
        void advance_frame(simulation_tick tick);

        // Stops the record at the tick of a sync error; a record stops once.
        void set_sync_error_tick(simulation_tick tick);
        simulation_tick get_sync_error_tick() const { return _sync_error_tick; }

        // Back to no frames, no cursor and no sync error.
        void reset();

        const std::vector<simulation_audit_record_frame>& get_frames() const { return _frames; }
        std::optional<u64> get_frame_cursor() const { return _frame_cursor; }

        // The text dump: the sync error tick, the frame count, then one line
        // per entry with its frame's tick, the frames in ring order from the
        // cursor's. False when the file could not be written.
        bool write_text(const std::filesystem::path& path) const;

        friend void serialize(serializer& s, simulation_audit_record& record);

      private:
        std::vector<simulation_audit_record_frame> _frames;
        std::optional<u64> _frame_cursor;
        simulation_tick _sync_error_tick;
    };

    // "frames", "frame_cursor" (optional) and "sync_error_tick" (left out
    // without one). A cursor outside the frames read from data is a reader
    // error and is dropped.
    void serialize(serializer& s, simulation_audit_record& record);
} // namespace velk
