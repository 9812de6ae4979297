#include "engine/rendering/primitives/prim3d_shapes_generator.h"

#include "engine/utility/assert.h"

#include <cstddef>

namespace velk
{
    prim3d_mesh prim3d_shapes_generator::generate_sphere()
    {
        constexpr std::size_t subdivision_count = 3;
        constexpr std::size_t final_vertex_count = 510;
        constexpr std::size_t final_triangle_count = 512;

        prim3d_mesh mesh;
        mesh.vertices = {{0.f, 1.f, 0.f}, {0.f, -1.f, 0.f}, {1.f, 0.f, 0.f},
                         {0.f, 0.f, 1.f}, {-1.f, 0.f, 0.f}, {0.f, 0.f, -1.f}};
        mesh.indices = {0, 2, 5, 0, 3, 2, 0, 4, 3, 0, 5, 4, 1, 2, 3, 1, 3, 4, 1, 4, 5, 1, 5, 2};
        mesh.vertices.reserve(final_vertex_count);
        mesh.indices.reserve(final_triangle_count * 3);

        // Every triangle is cut into four at the midpoints of its edges; the
        // midpoints are not shared with the neighbouring triangles.
        for (std::size_t pass = 0; pass < subdivision_count; ++pass)
        {
            const std::size_t triangle_count = mesh.indices.size() / 3;
            for (std::size_t i = 0; i < triangle_count; ++i)
            {
                const u16 a = mesh.indices[i * 3];
                const u16 b = mesh.indices[i * 3 + 1];
                const u16 c = mesh.indices[i * 3 + 2];
                const float3 pa = mesh.vertices[a];
                const float3 pb = mesh.vertices[b];
                const float3 pc = mesh.vertices[c];
                const auto mab = static_cast<u16>(mesh.vertices.size());
                const auto mbc = static_cast<u16>(mab + 1);
                const auto mca = static_cast<u16>(mab + 2);
                mesh.vertices.push_back(normalize((pa + pb) / 2.f));
                mesh.vertices.push_back(normalize((pb + pc) / 2.f));
                mesh.vertices.push_back(normalize((pc + pa) / 2.f));
                mesh.indices[i * 3 + 1] = mab;
                mesh.indices[i * 3 + 2] = mca;
                mesh.indices.insert(mesh.indices.end(), {mca, mbc, c, mca, mab, mbc, mab, b, mbc});
            }
        }

        const std::size_t current_vertex_count = mesh.vertices.size();
        const std::size_t current_triangle_count = mesh.indices.size() / 3;
        VELK_ASSERT(current_vertex_count == final_vertex_count);
        VELK_ASSERT(current_triangle_count == final_triangle_count);
        return mesh;
    }
} // namespace velk
