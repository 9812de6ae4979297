#include "engine/random/random_stream.h"
#include "game/simulations/audit/simulation_audit_log.h"
#include "game/simulations/time/simulation_time.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <thread>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::read_file_bytes;
        using velk::testing::temp_folder;

        TEST(simulation_audit_log_test, stamps_each_line_with_the_tick_and_the_random_stream)
        {
            temp_folder folder;
            simulation_time time;
            random_stream stream(1234);
            {
                simulation_audit_log log(folder / "audit.log", time, stream);
                ASSERT_TRUE(log.is_open());
                log.write("Generating galaxy... (rs=7)");

                handler_recorder recorder(error_handler_result::skip, true);
                time.set_current_tick(simulation_tick(12));
                stream.next_raw();
                log.write(fmt::format("Setup simulation. random_seed={}", 1234));
                log.flush();
            }
            time.reset();
            const std::string expected = fmt::format("[none][{}] Generating galaxy... (rs=7)\n"
                                                     "[12][{}] Setup simulation. random_seed=1234\n",
                                                     random_stream(1234).get_checksum(), stream.get_checksum());
            EXPECT_EQ(read_file_bytes(folder / "audit.log"), expected);
            EXPECT_NE(random_stream(1234).get_checksum(), stream.get_checksum());
        }

        TEST(simulation_audit_log_test, lines_from_several_threads_never_interleave)
        {
            temp_folder folder;
            simulation_time time;
            const random_stream stream(5);
            {
                simulation_audit_log log(folder / "audit.log", time, stream);
                std::vector<std::thread> threads;
                for (int t = 0; t < 4; ++t)
                {
                    threads.emplace_back([&log, t] {
                        for (int i = 0; i < 200; ++i)
                        {
                            log.write(fmt::format("thread {} line {} {}", t, i, std::string(64, 'x')));
                        }
                    });
                }
                for (std::thread& thread : threads)
                {
                    thread.join();
                }
            }
            const std::string text = read_file_bytes(folder / "audit.log");
            const std::string prefix = fmt::format("[none][{}] thread ", stream.get_checksum());
            std::size_t line_count = 0;
            std::size_t start = 0;
            while (start < text.size())
            {
                const std::size_t end = text.find('\n', start);
                ASSERT_NE(end, std::string::npos);
                const std::string line = text.substr(start, end - start);
                EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
                EXPECT_EQ(line.substr(line.size() - 65), " " + std::string(64, 'x')) << line;
                ++line_count;
                start = end + 1;
            }
            EXPECT_EQ(line_count, 800u);
        }

        TEST(simulation_audit_log_test, a_log_that_could_not_open_writes_nothing)
        {
            temp_folder folder;
            simulation_time time;
            const random_stream stream(5);
            handler_recorder recorder;
            simulation_audit_log log(folder / "missing" / "audit.log", time, stream);
            EXPECT_FALSE(log.is_open());
            EXPECT_EQ(recorder.alerts().size(), 1u);
            log.write("Creating Phase Lane (1,2)");
            log.flush();
            EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
        }
    } // namespace
} // namespace velk
