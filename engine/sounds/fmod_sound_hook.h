#pragma once

namespace velk
{
    namespace sdk::fmod
    {
        class channel;
    }

    // The hook of one playing sound: the channel it plays on, or none. The
    // sound must have been stopped (the hook detached) before the hook goes.
    class fmod_sound_hook
    {
      public:
        fmod_sound_hook() = default;
        ~fmod_sound_hook();

        fmod_sound_hook(const fmod_sound_hook&) = delete;
        fmod_sound_hook& operator=(const fmod_sound_hook&) = delete;

        // Whether the hooked channel still plays; a hook without a channel
        // plays nothing.
        bool is_playing() const;

        // Stops the hooked channel and detaches the hook; harmless on a hook
        // that plays nothing.
        void stop();

      private:
        sdk::fmod::channel* _channel = nullptr;
    };
} // namespace velk
