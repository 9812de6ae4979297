#pragma once

#include "engine/resources/resource.h"
#include "engine/resources/resource_address.h"
#include "engine/resources/resource_id.h"

namespace velk
{
    // The base of every GUI control style resource (label, button, list box,
    // scroll bar, text entry box, drop box and reflect box styles): it keeps
    // the id it was loaded by and the file it was loaded from; each style
    // adds its own fields.
    class gui_control_style : public resource
    {
      public:
        gui_control_style(const resource_id& id, const resource_address& address) : _id(id), _address(address) {}

        const resource_id& get_resource_id() const { return _id; }
        const resource_address& get_resource_address() const { return _address; }

      private:
        resource_id _id;
        resource_address _address;
    };
} // namespace velk
