#include "engine/resources/resource_factory.h"

namespace velk
{
    resource_factory::~resource_factory() = default;

    std::vector<resource_id> resource_factory::get_all_ids()
    {
        return {};
    }

    bool resource_factory::check_id(const resource_id&, const std::function<void(std::string_view)>&)
    {
        return false;
    }

    void resource_factory::unload_all() {}
} // namespace velk
