#pragma once

namespace velk
{
    class serializer;

    // The trade-port part of a unit definition. Its fields come with the trade ports.
    struct trade_port_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, trade_port_definition&) {}
} // namespace velk
