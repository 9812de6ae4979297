// Feeds parse_command_line argument vectors made from the input: the bytes
// between zero bytes are the arguments, the first one the program path.

#include "win32_game_client/command_line.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr std::size_t max_argument_count = 256;
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i)
    {
        if (data[i] == 0)
        {
            if (arguments.size() == max_argument_count)
            {
                break;
            }
            arguments.emplace_back();
        }
        else
        {
            arguments.back() += static_cast<char>(data[i]);
        }
    }
    std::vector<const char*> argument_vector;
    argument_vector.reserve(arguments.size());
    for (const std::string& argument : arguments)
    {
        argument_vector.push_back(argument.c_str());
    }

    (void)velk::parse_command_line(argument_vector);
    return 0;
}
