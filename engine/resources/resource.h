#pragma once

#include "engine/resources/resource_address.h"

#include <vector>

namespace velk
{
    // The base of every resource a resource factory makes.
    class resource
    {
      public:
        virtual ~resource();

        // The files the resource was built from besides its own file, so that
        // a change of one of them reloads it; none for most types.
        virtual const std::vector<resource_address>* get_dependencies() const { return nullptr; }

      protected:
        resource() = default;
        resource(const resource&) = default;
        resource& operator=(const resource&) = default;
    };
} // namespace velk
