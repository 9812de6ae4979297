#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/resources/resource_system.h"
#include "tests/engine/resources/resource_test_folders.h"
#include "tests/engine/resources/text_resource_factory.h"

#include <gtest/gtest.h>

namespace velk::testing
{
    // A resource system over the test folders, with "note" in the game's data
    // ("base note") and in the first mod ("mod note"), and the text factory
    // installed for resource_ptr<text_resource>.
    class text_resource_fixture : public ::testing::Test
    {
      protected:
        text_resource_fixture()
        {
            folders.write("base/texts/note.txt", "base note");
            folders.write("mod_a/texts/note.md", "mod note");
            resources.set_providers(folders.providers());
            resource_ptr<text_resource>::s_factory = &factory;
        }
        ~text_resource_fixture() override
        {
            factory.release_all();
            resource_ptr<text_resource>::s_factory = nullptr;
        }

        static resource_ptr<text_resource> make_ptr(const std::string& id)
        {
            resource_ptr<text_resource> ptr;
            ptr.set_id(resource_id(id, "test"));
            return ptr;
        }

        resource_test_folders folders;
        resource_system resources{nullptr};
        text_resource_factory factory{resources};
    };
} // namespace velk::testing
