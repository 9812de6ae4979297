#include "game/simulations/research/research_domain_names.h"

#include "engine/utility/enum_name_table.h"

#include <array>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 2> research_domain_names = {"civilian", "military"};
    } // namespace

    std::string_view to_string(research_domain domain)
    {
        return name_from_table(research_domain_names, static_cast<u64>(domain));
    }
} // namespace velk
