#pragma once

#include <filesystem>

namespace velk
{
    // The marker "crash_guard" in the per-user folder exists from early in
    // start-up until the main loop is entered, so a run that dies in between
    // leaves it for the next run to find.

    // Creates the marker; answers whether something of that name (of any
    // kind) was there already, which then stays untouched.
    bool create_crash_guard(const std::filesystem::path& user_path);
    void delete_crash_guard(const std::filesystem::path& user_path);
} // namespace velk
