#pragma once

#include "engine/resources/basic_resource_factory.h"
#include "engine/resources/resource.h"

#include <string>
#include <vector>

namespace velk::testing
{
    // A resource made of a text file: its bytes, those of the files it names
    // on its first line after "include " (read from the same folder), and how
    // often it was loaded.
    struct text_resource final : resource
    {
        const std::vector<resource_address>* get_dependencies() const override
        {
            return dependencies.empty() ? nullptr : &dependencies;
        }

        resource_id id;
        resource_address address;
        std::string text;
        std::vector<resource_address> dependencies;
        int params = 0;
        int reload_count = 0;
    };

    // Serves text_resource from the folder "texts" (".txt", then ".md").
    class text_resource_factory final : public basic_resource_factory<text_resource>
    {
      public:
        explicit text_resource_factory(resource_system& resources)
            : basic_resource_factory(resources, "text", "texts", {".txt", ".md"})
        {
        }

        int load_count = 0;
        std::vector<std::string> unloaded;
        bool check_params = false;

      protected:
        std::unique_ptr<text_resource> load(const resource_id& id, const resource_address& address,
                                            const void* opaque_params) override
        {
            ++load_count;
            auto loaded = std::make_unique<text_resource>();
            loaded->id = id;
            loaded->address = address;
            loaded->params = opaque_params != nullptr ? *static_cast<const int*>(opaque_params) : 0;
            read(*loaded);
            return loaded;
        }

        void reload(text_resource& loaded) override
        {
            ++loaded.reload_count;
            read(loaded);
        }

        bool are_params_equal(const text_resource& loaded, const void* opaque_params) override
        {
            if (!check_params)
            {
                return basic_resource_factory::are_params_equal(loaded, opaque_params);
            }
            return loaded.params == *static_cast<const int*>(opaque_params);
        }

        void on_resource_unloaded(text_resource& loaded) override { unloaded.push_back(loaded.id.get_text()); }

      private:
        void read(text_resource& loaded)
        {
            loaded.text.clear();
            loaded.dependencies.clear();
            if (loaded.address.empty())
            {
                return;
            }
            const byte_buffer bytes = _resource_system.read_all(loaded.address);
            loaded.text.assign(reinterpret_cast<const char*>(bytes.data.get()), bytes.data_size);
            const std::string include = "include ";
            if (loaded.text.rfind(include, 0) == 0)
            {
                const std::string name = loaded.text.substr(include.size(), loaded.text.find('\n') - include.size());
                const resource_address sibling = _resource_system.get_sibling_address(loaded.address, name);
                const byte_buffer included = _resource_system.read_all(sibling);
                loaded.text += "|";
                loaded.text.append(reinterpret_cast<const char*>(included.data.get()), included.data_size);
                loaded.dependencies.push_back(sibling);
            }
        }
    };
} // namespace velk::testing
