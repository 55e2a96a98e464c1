// The simplest control that draws: a rectangle of its colour. Swatches with the same `material` number share one.
#pragma once

#include <map>

#include "engine/core/Service.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "kit/core/zdControl.h"

class Swatch : public zdControl {
public:
    static void Describe(engine::TypeBuilder<Swatch>& type) {
        type.Base<zdControl>().Field("material", &Swatch::material).Field("padding", &Swatch::padding);
    }

    // The material is made at the first request for its number and kept in a service. Indexing the
    // map adds a null pointer for a new number, which the next line fills through the reference.
    static const std::shared_ptr<engine::Material>& MaterialOf(int number) {
        auto& material = engine::Service<std::map<int, std::shared_ptr<engine::Material>>>()[number];
        if (!material) material = std::make_shared<engine::Material>(engine::Shader::Require(engine::Shader::FLAT));
        return material;
    }

    zdMargins GetClipPadding() const override { return padding; }

    int material = 0;
    zdMargins padding;
    // Goes up with each run of OnRebuildRenderData, so that a test can count them.
    int rebuilds = 0;

protected:
    void OnRebuildRenderData() override {
        ++rebuilds;
        renderData->Material = MaterialOf(material);
        renderData->Triangles.AddRange({0, 1, 2, 0, 2, 3});
        for (const engine::Vec2& corner : {engine::Vec2(0, 0), {1, 0}, {1, -1}, {0, -1}}) {
            // The corners run clockwise from the upper left, with y pointing up: at a size of 100
            // x 50 the third lies at (100, -50) from the first.
            const engine::Vec3 place =
                zdPivotExtensions::TransformToUpperLeft(pivot, size) + engine::Vec3(corner * size, 0);
            renderData->Vertices.Add(place * PixelsToUnits());
            renderData->UV.Add({});
            // Alpha starts from 255, so the colour's own alpha has no effect here.
            renderData->Colors.Add(ApplyOpacity({color.r, color.g, color.b, 255}));
        }
    }
};
