// Replays a harness's corpus: `velk_fuzz_replay <name> <folder>...` feeds every
// regular file below each folder (in name order) to the harness <name> once. A
// finding ends the process with the file named just before it.
#include "tests/fuzz/support/fuzz_replay_registry.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace velk::fuzzing
{
    namespace replay_main_detail
    {
        // Filled by the harnesses' static registrations, before main.
        std::map<std::string, replay_harness_entry>& get_replay_harnesses()
        {
            static std::map<std::string, replay_harness_entry> harnesses;
            return harnesses;
        }
    } // namespace replay_main_detail

    bool register_replay_harness(const char* name, replay_harness_entry entry)
    {
        replay_main_detail::get_replay_harnesses().emplace(name, entry);
        return true;
    }
} // namespace velk::fuzzing

int main(int argc, char** argv)
{
    const auto& harnesses = velk::fuzzing::replay_main_detail::get_replay_harnesses();
    const auto harness = argc >= 2 ? harnesses.find(argv[1]) : harnesses.end();
    if (harness == harnesses.end())
    {
        std::fprintf(stderr, "usage: velk_fuzz_replay <harness> <corpus folder>...\nharnesses:");
        for (const auto& [name, entry] : harnesses)
        {
            std::fprintf(stderr, " %s", name.c_str());
        }
        std::fprintf(stderr, "\n");
        return 1;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> inputs;
    for (int i = 2; i < argc; ++i)
    {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(argv[i], error), end; !error && it != end;
             it.increment(error))
        {
            if (it->is_regular_file())
            {
                inputs.push_back(it->path());
            }
        }
        if (error)
        {
            std::fprintf(stderr, "cannot read the corpus folder '%s': %s\n", argv[i], error.message().c_str());
            return 1;
        }
    }
    if (inputs.empty())
    {
        std::fprintf(stderr, "no corpus inputs: every harness needs a seed corpus\n");
        return 1;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const std::filesystem::path& input : inputs)
    {
        std::ifstream file(input, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        harness->second(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
