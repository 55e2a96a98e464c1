/*
 * Looks the reporter up afresh on each call, so none is kept between scenes.
 */
#include "data/IErrorReporter.h"

#include "engine/scene/Scene.h"

void IErrorReporter::Report(std::string_view condition, std::string_view stackTrace) {
    if (auto* reporter = engine::Scene::Find<IErrorReporter>()) reporter->SendRaport(condition, stackTrace);
}
