#pragma once

#include "engine/io/file_stream.h"

#include <filesystem>
#include <mutex>
#include <string_view>

namespace velk
{
    struct random_stream;
    class simulation_time;

    // A text file with one line per notable event of a simulation, each
    // stamped with the tick and the checksum of the simulation's random
    // stream, so that two peers' logs can be compared line by line. The log
    // reads the clock and the random stream of the simulation it belongs to.
    class simulation_audit_log
    {
      public:
        // Opens the file for writing; a log whose file could not be opened
        // stays closed and writes nothing.
        simulation_audit_log(const std::filesystem::path& path, const simulation_time& time,
                             const random_stream& random_stream);

        simulation_audit_log(const simulation_audit_log&) = delete;
        simulation_audit_log& operator=(const simulation_audit_log&) = delete;

        bool is_open() const { return _stream != nullptr; }

        // "[tick][random stream checksum] message\n". Lines written from
        // several threads never interleave.
        void write(std::string_view message);

        // Pushes what was written to the file, so that the file on disk
        // reaches the current tick.
        void flush();

      private:
        const simulation_time& _time;
        const random_stream& _random_stream;
        file_stream_ptr _stream;
        std::recursive_mutex _mutex;
    };
} // namespace velk
