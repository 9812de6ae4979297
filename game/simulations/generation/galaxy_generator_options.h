#pragma once

#include <array>

namespace velk
{
    class serializer;

    // What the galaxy generator leaves out of a generated galaxy.
    struct galaxy_generator_options
    {
        std::array<bool, 4> excluded_npcs{};
        bool exclude_asteroids = false;
        bool exclude_militia = false;
        bool exclude_loot = false;

        friend bool operator==(const galaxy_generator_options&, const galaxy_generator_options&) = default;
    };

    // "excluded_npcs" (a fixed-size array of 4), "exclude_asteroids",
    // "exclude_militia", "exclude_loot".
    void serialize(serializer& s, galaxy_generator_options& options);
} // namespace velk
