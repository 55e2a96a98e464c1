/*
 * Joins the draw calls in a shared buffer, turns them into the object's space and writes them to
 * whichever of two meshes is not on show. Present also keeps the base materials and the matrix it
 * used: AssignMaterials needs the former, so it comes after Present, and MoveVertices needs the
 * latter to patch the mesh on show.
 */
#include "kit/core/render/zdMeshOutput.h"

#include <algorithm>

#include "engine/reflection/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "kit/core/render/zdMaterialCache.h"
#include "kit/core/render/zdTempArray.h"

using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Vec3;

namespace {

/// Where draw calls are joined on their way into a mesh. One serves all outputs, as they take turns.
struct MasterBuffer {
    zdRenderData data{4096};
};

// The whole buffer shares one matrix, so every vertex gets the same normal and tangent.
void GenerateNormals(zdRenderData& buffer) {
    const glm::mat3 rotation(buffer.Transform);
    const int count = buffer.Vertices.Count();
    std::fill_n(buffer.Normals.Extend(count), count, engine::Normalized(rotation * -engine::FORWARD));
    std::fill_n(buffer.Tangents.Extend(count), count, engine::Vec4(engine::Normalized(rotation * engine::RIGHT), -1));
}

}  // namespace

zdMeshOutput::zdMeshOutput(engine::Object& object)
    : _renderer(object.Find<MeshRenderer>()), _meshes{std::make_shared<Mesh>(), std::make_shared<Mesh>()} {
    if (!_renderer) _renderer = &object.Add<MeshRenderer>();
    for (const auto& mesh : _meshes) mesh->SetRewrittenOften(true);
    // A renderer that was already on the object may still hold a mesh and materials.
    Detach();
}

void zdMeshOutput::SetShown(bool shown) {
    if (_renderer) _renderer->SetSwitchedOn(shown);
}

void zdMeshOutput::Detach() {
    _baseMaterials.clear();
    if (!_renderer) return;
    _renderer->SetMesh(nullptr);
    _renderer->SetMaterials({});
}

void zdMeshOutput::Present(std::span<const zdPooled<zdRenderData>> drawCalls, bool withNormals) {
    _activeMesh = 1 - _activeMesh;
    Mesh& mesh = *_meshes[_activeMesh];
    mesh.Clear();
    mesh.SetSubMeshCount(static_cast<int>(drawCalls.size()));

    zdRenderData& master = engine::Service<MasterBuffer>().data;
    master.Clear();
    int vertexCount = 0;
    for (const auto& drawCall : drawCalls) vertexCount += drawCall->Vertices.Count();
    master.EnsureCapacity(vertexCount);

    _baseMaterials.clear();
    for (const auto& drawCall : drawCalls) {
        // Merge appends only the normals that a draw call has, so one without any would put the
        // rest out of step with their vertices.
        if (withNormals && drawCall->Normals.IsEmpty()) GenerateNormals(*drawCall);
        // Vertices pile up across draw calls while indices start afresh, so each sub-mesh gets
        // just its own. Merge has already shifted them: after a first draw call of 4 vertices,
        // index 0 of the second is 4.
        master.Triangles.Clear();
        master.Merge(*drawCall, false);
        mesh.SetTriangles(master.Triangles, static_cast<int>(_baseMaterials.size()));
        _baseMaterials.push_back(drawCall->Material);
    }

    // Kept for MoveVertices, so that moved vertices land in the same space as the rest even if the
    // object has moved since.
    _worldToLocal = _renderer->GetTransform().WorldToLocal();
    master.ApplyTransform(_worldToLocal);
    mesh.SetPositions(master.Vertices);
    mesh.SetUVs(master.UV);
    mesh.SetColors(master.Colors);
    if (withNormals) {
        mesh.SetNormals(master.Normals);
        mesh.SetTangents(master.Tangents);
    }
    _renderer->SetMesh(_meshes[_activeMesh]);
}

void zdMeshOutput::MoveVertices(int first, std::span<const Vec3> positions) {
    // The master's vertices serve as scratch space, as Present refills them from the start.
    zdList<Vec3>& local = engine::Service<MasterBuffer>().data.Vertices;
    local.Clear();
    TransformPoints(_worldToLocal, positions, local.Extend(static_cast<int>(positions.size())));
    _meshes[_activeMesh]->ReplacePositions(first, local);
}

int zdMeshOutput::AssignMaterials(int firstQueue, const zdShaderClip& clip) {
    const int count = static_cast<int>(_baseMaterials.size());
    const std::span materials = zdTempArray<std::shared_ptr<Material>>::Obtain(count);
    for (int index = 0; index < count; ++index) {
        const Material& base = *_baseMaterials[index];
        Material& material = *(materials[index] = zdMaterialCache::Lookup(_baseMaterials[index]));
        // A copy from an earlier frame may differ from its base by now, so texture and shader are
        // set each time.
        material.SetMainTexture(base.MainTexture());
        material.SetShader(base.GetShader());
        // A firstQueue of 3000 with three draw calls uses 3000 to 3002 and returns 3003.
        material.SetQueue(firstQueue + index);

        // The default has zero scale and offset, which puts every position at 0 and so within the
        // limit of 1.
        const zdShaderClip applied = index > 0 ? clip : zdShaderClip();
        material.SetTextureScale(applied.scale);
        material.SetTextureOffset(applied.offset);
    }
    if (_renderer) _renderer->SetMaterials(materials);
    // References left in the temporary array would count as holders when zdMaterialCache::Reset
    // looks for unused materials.
    std::ranges::fill(materials, nullptr);
    return firstQueue + count;
}
