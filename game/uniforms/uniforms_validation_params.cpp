#include "game/uniforms/uniforms_validation_params.h"

namespace velk
{
    void uniforms_validation_params::add_error(std::string_view message)
    {
        _errors.emplace_back(message);
    }
} // namespace velk
