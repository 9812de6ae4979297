// The zip reader (recorded games, scenarios) over an archive in memory: every
// entry of the names below is extracted. Failures to extract a corrupt entry
// are alerted by design; any other alert or assertion is a finding.
#include "engine/io/memory_stream.h"
#include "engine/io/miniz_zip_reader.h"
#include "tests/fuzz/support/fuzz_handlers.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const velk::fuzzing::expected_alerts expected{"mz_zip_reader_extract_to_mem failed : ",
                                                  "mz_zip_reader_file_stat failed : "};
    auto bytes = std::make_unique<velk::u8[]>(size);
    if (size > 0)
    {
        std::memcpy(bytes.get(), data, size);
    }
    velk::memory_stream input(std::move(bytes), size);
    velk::miniz_zip_reader reader;
    reader.open_from_stream(input);
    if (!reader.get_error().empty())
    {
        return 0;
    }
    // A limit that keeps every input fast; the reader's own is far larger.
    reader.set_max_extracted_size(velk::u64{16} << 20);
    for (const char* name : {"meta_data.json", "state_data", "data/payload.bin", "empty.txt"})
    {
        reader.read_file(name);
    }
    return 0;
}
