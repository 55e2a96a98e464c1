/*
 * Hands the classes for models, shadows, outlines, particles and batches to Register in one call.
 * Each class listed needs its header included here.
 */
#include "engine/model/ModelTypes.h"

#include "engine/model/BlobShadow.h"
#include "engine/model/FaceCamera.h"
#include "engine/model/ModelRenderer.h"
#include "engine/model/Outline.h"
#include "engine/model/ParticleEffect.h"
#include "engine/model/StaticBatch.h"
#include "engine/reflection/Reflection.h"

namespace engine {

void RegisterModelTypes() {
    Register<BlobShadow, FaceCamera, ModelRenderer, Outline, ParticleEffect, StaticBatch>();
}

}  // namespace engine
