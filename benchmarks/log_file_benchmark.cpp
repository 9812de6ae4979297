#include "engine/io/file_stream.h"
#include "win32_game_client/app_output.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace
{
    constexpr const char* log_benchmark_source = "win32_game_client/log_file_benchmark.cpp";
    constexpr std::string_view log_benchmark_message = "Unit 4242 reached its destination at (1024.5, -77.25, 3.0).";

    // A log file open in a fresh temporary folder for the whole program, with
    // the debugger output (standard error) sent to /dev/null so that the
    // terminal does not set the pace.
    struct open_benchmark_log
    {
        std::filesystem::path folder;
        velk::app_output output;

        open_benchmark_log()
        {
            const int null_device = ::open("/dev/null", O_WRONLY);
            ::dup2(null_device, STDERR_FILENO);
            ::close(null_device);
            std::string pattern = (std::filesystem::temp_directory_path() / "velk_log_benchmark_XXXXXX").string();
            folder = ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
            output.get_log_file().open(folder);
        }

        ~open_benchmark_log()
        {
            output.get_log_file().close_and_rename();
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        }
    };

    open_benchmark_log& get_benchmark_log()
    {
        static open_benchmark_log log;
        return log;
    }

    // Lines through the log sink: time, thread and stem formatted outside the
    // lock, only the write under it.
    void log_sink_lines(benchmark::State& state)
    {
        velk::app_output& output = get_benchmark_log().output;
        for (auto _ : state)
        {
            output.write_log_line(log_benchmark_source, 1, log_benchmark_message);
        }
        state.SetItemsProcessed(state.iterations());
    }
    BENCHMARK(log_sink_lines)->Threads(1)->Threads(8)->UseRealTime();

    // The baseline: the bytes of the same line written with one stream,
    // without formatting, lock or debugger output.
    void stream_lines(benchmark::State& state)
    {
        const std::string line =
            velk::app_output::format_log_line(velk::app_output::make_log_time_text(std::chrono::system_clock::now()),
                                              4242, "log_file_benchmark", log_benchmark_message);
        const std::filesystem::path path = get_benchmark_log().folder / "stream_lines.txt";
        velk::file_stream_ptr stream = velk::open_file_stream(path, velk::file_mode::create_write, true);
        for (auto _ : state)
        {
            stream->write_bytes(line.data(), line.size());
        }
        state.SetItemsProcessed(state.iterations());
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
    }
    BENCHMARK(stream_lines)->UseRealTime();
} // namespace
