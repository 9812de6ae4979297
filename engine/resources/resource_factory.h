#pragma once

#include "engine/resources/resource_factory_file_browser.h"
#include "engine/resources/resource_id.h"
#include "engine/utility/integer_types.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace velk
{
    // The interface through which resource_ptr<T> finds the objects of T.
    // One factory serves each resource type for the whole process.
    class resource_factory
    {
      public:
        virtual ~resource_factory();

        // Grows on every unload; cached pointers re-resolve when it differs.
        virtual u32 get_version() const = 0;
        // The resource of the id, never null; valid until the next unload.
        // opaque_params points to load parameters for the types that take them.
        virtual void* get(const resource_id& id, const void* opaque_params) = 0;
        virtual std::unique_ptr<resource_factory_file_browser> create_file_browser() = 0;
        virtual std::vector<resource_id> get_all_ids();
        // Whether the id names an existing resource; when not, on_error gets
        // the reason.
        virtual bool check_id(const resource_id& id, const std::function<void(std::string_view)>& on_error);
        virtual void unload_all();

      protected:
        resource_factory() = default;
        resource_factory(const resource_factory&) = delete;
        resource_factory& operator=(const resource_factory&) = delete;
    };
} // namespace velk
