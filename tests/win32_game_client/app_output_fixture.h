#pragma once

#include "engine/io/temp_folder.h"
#include "engine/utility/assert.h"
#include "sdk/win32/debugger.h"
#include "sdk/win32/dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace velk::testing
{
    // A fresh user folder and headless dialogs with no scripts or records;
    // keeps the engine's handler slots and puts them back afterwards, so
    // that a test may install the application's sinks.
    class app_output_test : public ::testing::Test
    {
      protected:
        void SetUp() override
        {
            _assert = get_assert_failed_handler();
            _alert = get_alert_handler();
            _log = get_log_handler();
            sdk::clear_dialog_scripts();
            sdk::clear_shown_dialogs();
        }

        void TearDown() override
        {
            get_assert_failed_handler() = _assert;
            get_alert_handler() = _alert;
            get_log_handler() = _log;
            sdk::set_debugger_present_override(std::nullopt);
            sdk::clear_dialog_scripts();
        }

        // The lines of a text file, without their line breaks.
        static std::vector<std::string> read_lines(const std::filesystem::path& path)
        {
            std::istringstream stream(read_file_bytes(path));
            std::vector<std::string> lines;
            for (std::string line; std::getline(stream, line);)
            {
                lines.push_back(line);
            }
            return lines;
        }

        // The message part of a log line "[time][thread][stem] message".
        static std::string get_log_message(const std::string& line)
        {
            const std::size_t position = line.find("] ");
            return position == std::string::npos ? std::string() : line.substr(position + 2);
        }

        temp_folder _folder;

      private:
        assert_failed_handler _assert;
        alert_handler _alert;
        log_handler _log;
    };
} // namespace velk::testing
