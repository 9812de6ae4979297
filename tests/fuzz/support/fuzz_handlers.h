#pragma once

#include <initializer_list>
#include <string_view>

namespace velk::fuzzing
{
    // Installed before the first input (by LLVMFuzzerInitialize, defined with
    // them, which the replay program calls too): every assertion and every
    // alert prints its text and ends the process, so that the input that
    // reached it is kept as a finding; log lines are dropped. Harnesses do not
    // define LLVMFuzzerInitialize themselves.
    void install_finding_handlers();

    // While alive, alerts whose text starts with one of the prefixes are the
    // reader's specified answer to bad data and pass; every other alert and
    // every assertion is still a finding. The prefixes must outlive it.
    class expected_alerts
    {
      public:
        explicit expected_alerts(std::initializer_list<std::string_view> prefixes);
        ~expected_alerts();

        expected_alerts(const expected_alerts&) = delete;
        expected_alerts& operator=(const expected_alerts&) = delete;
    };
} // namespace velk::fuzzing
