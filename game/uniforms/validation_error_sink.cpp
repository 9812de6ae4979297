#include "game/uniforms/validation_error_sink.h"

namespace velk
{
    validation_error_sink::~validation_error_sink() = default;
} // namespace velk
