#pragma once

namespace velk
{
    // A drawable image of the GUI, made by the brush factory; references to
    // it travel as resource_ptr<brush>.
    class brush;
} // namespace velk
