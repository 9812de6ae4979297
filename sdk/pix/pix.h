#pragma once

// Stand-in for the PIX event runtime's named zones. See README.md.

namespace velk::sdk::pix
{
    // Receives every zone opened and closed while it is installed, on the
    // thread that opens or closes it.
    class event_recorder
    {
      public:
        virtual ~event_recorder() = default;
        virtual void on_begin_event(const char* name) = 0;
        virtual void on_end_event() = 0;
    };

    // Installs the recorder (none removes it) and answers the previous one.
    event_recorder* set_event_recorder(event_recorder* recorder);

    // Opens a named zone on the calling thread; the name must outlive the call.
    void begin_event(const char* name);
    // Closes the calling thread's innermost zone.
    void end_event();
} // namespace velk::sdk::pix
