#include "engine/rendering/primitives/prim3d_shapes_generator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velk
{
    TEST(prim3d_shapes_generator, sphere_is_a_thrice_subdivided_octahedron)
    {
        const prim3d_mesh mesh = prim3d_shapes_generator::generate_sphere();
        ASSERT_EQ(mesh.vertices.size(), 510u);
        ASSERT_EQ(mesh.indices.size(), 512u * 3u);

        EXPECT_EQ(mesh.vertices[0], (float3{0.f, 1.f, 0.f}));
        EXPECT_EQ(mesh.vertices[5], (float3{0.f, 0.f, -1.f}));
        // The first pass cuts triangle (0, 2, 5) first: its midpoints are vertices 6, 7, 8.
        const f32 half_root = 1.f / std::sqrt(2.f);
        EXPECT_NEAR(mesh.vertices[6].x, half_root, 1e-6f);
        EXPECT_NEAR(mesh.vertices[6].y, half_root, 1e-6f);
        EXPECT_NEAR(mesh.vertices[8].z, -half_root, 1e-6f);
        // Triangle 0 keeps its corner and takes the new a-b and c-a midpoints
        // of each pass: those of the last pass are vertices 126 and 128.
        EXPECT_EQ(mesh.indices[0], 0u);
        EXPECT_EQ(mesh.indices[1], 126u);
        EXPECT_EQ(mesh.indices[2], 128u);

        for (const float3& v : mesh.vertices)
        {
            EXPECT_NEAR(length(v), 1.f, 1e-6f);
        }
        // Every triangle keeps the octahedron's winding: its normal by
        // cross(b - a, c - a) points outwards.
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        {
            const float3 a = mesh.vertices[mesh.indices[i]];
            const float3 b = mesh.vertices[mesh.indices[i + 1]];
            const float3 c = mesh.vertices[mesh.indices[i + 2]];
            EXPECT_GT(dot(cross(b - a, c - a), a + b + c), 0.f) << "triangle " << i / 3;
        }
    }
} // namespace velk
