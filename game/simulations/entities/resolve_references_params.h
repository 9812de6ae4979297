#pragma once

#include <string>
#include <vector>

namespace velk
{
    class game_uniforms;

    // Handed to every definition's resolve_references: the uniforms that
    // names resolve against, and the errors of names that resolve to nothing.
    struct resolve_references_params
    {
        explicit resolve_references_params(const game_uniforms* uniforms) : uniforms(uniforms) {}

        const game_uniforms* uniforms;
        std::vector<std::string> errors;
    };
} // namespace velk
