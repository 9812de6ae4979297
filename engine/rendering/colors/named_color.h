#pragma once

namespace velk
{
    // A colour of the GUI's palette, looked up by name; references to it
    // travel as resource_ptr<named_color>.
    class named_color;
} // namespace velk
