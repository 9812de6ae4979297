// The JSON reader over real records: simulation options, a window layout,
// float ranges and a flight pattern definition, each under its key of one
// root object, with unused keys reported.
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serializer.h"
#include "tests/fuzz/support/fuzz_records.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velk::json_reader reader(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", true);
    reader.set_log_errors_only(true);
    {
        velk::serializer s(reader);
        velk::fuzzing::fuzz_records records;
        serialize(s, records);
    }
    reader.report_errors();
    return 0;
}
