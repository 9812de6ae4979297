#pragma once

#include "engine/rendering/brushes/brush.h"
#include "engine/resources/resource_factory.h"
#include "engine/resources/resource_ptr.h"

#include <map>
#include <memory>
#include <string>

namespace velk::testing
{
    // While alive, serves resource_ptr<brush>: every id is a brush of that
    // name, made on first use.
    class test_brush_factory final : public resource_factory
    {
      public:
        test_brush_factory() { resource_ptr<brush>::s_factory = this; }
        ~test_brush_factory() override { resource_ptr<brush>::s_factory = nullptr; }

        u32 get_version() const override { return 1; }
        void* get(const resource_id& id, const void*) override
        {
            ++get_count;
            std::unique_ptr<brush>& made = _brushes[id.get_text()];
            if (made == nullptr)
            {
                made = std::make_unique<brush>(id.get_text());
            }
            return made.get();
        }
        std::unique_ptr<resource_factory_file_browser> create_file_browser() override { return nullptr; }

        int get_count = 0;

      private:
        std::map<std::string, std::unique_ptr<brush>> _brushes;
    };
} // namespace velk::testing
