#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/resources/resource_system.h"
#include "engine/sounds/fmod_sound.h"
#include "engine/sounds/fmod_sound_data_factory.h"
#include "engine/sounds/fmod_sound_factory.h"
#include "engine/sounds/fmod_sound_system.h"
#include "engine/sounds/sound_settings.h"
#include "sdk/fmod/fmod.h"
#include "support/ogg_headers.h"
#include "tests/engine/resources/resource_test_folders.h"

#include <gtest/gtest.h>

#include <string>

namespace velk::testing
{
    // Sounds over a temporary installation: the resource system, the sound
    // settings, the sound system and both sound factories, installed for
    // resource_ptr and torn down in the application's order. The stand-in's
    // clock is the test's own once the system runs.
    class sound_test : public ::testing::Test
    {
      protected:
        sound_test()
        {
            resources.set_providers(folders.providers());
            resource_ptr<fmod_sound>::s_factory = &sound_factory;
            resource_ptr<fmod_sound_data>::s_factory = &data_factory;
        }

        ~sound_test() override
        {
            sound_factory.release_all();
            data_factory.release_all();
            sounds.shutdown();
            resource_ptr<fmod_sound>::s_factory = nullptr;
            resource_ptr<fmod_sound_data>::s_factory = nullptr;
        }

        // Sets the system up; its channels then advance only with advance_ms.
        void start()
        {
            ASSERT_TRUE(sounds.initialize());
            system().set_clock([this] { return clock_ns; });
        }

        sdk::fmod::system& system() const { return *sounds.get_system(); }

        // An ".ogg" of the given length in milliseconds at 48 kHz.
        void write_ogg(const std::string& name, u64 length_ms) const
        {
            folders.write("base/sounds/" + name + ".ogg", make_ogg_headers(48000, length_ms * 48));
        }

        void write_sound(const std::string& name, const std::string& json) const
        {
            folders.write("base/sounds/" + name + ".sound", json);
        }

        fmod_sound& get_sound(const std::string& id)
        {
            return *sound_factory.get_resource(resource_id(id, "test"), nullptr);
        }

        // Moves the stand-in's clock on and lets FMOD update.
        void advance_ms(u64 milliseconds)
        {
            clock_ns += milliseconds * 1'000'000;
            ASSERT_EQ(system().update(), sdk::fmod::result::ok);
        }

        resource_test_folders folders;
        resource_system resources{nullptr};
        sound_settings settings;
        fmod_sound_system sounds{settings, data_factory, resources};
        fmod_sound_data_factory data_factory{resources, sounds};
        fmod_sound_factory sound_factory{resources};
        u64 clock_ns = 0;
    };
} // namespace velk::testing
