/*
 * Collects facts about the device, the scene and recent loads, and posts them with an error's text
 * to a configured address. The object registers itself as the singleton and survives scene
 * changes, so its short history of loading events spans several scenes. Loading's events feed that
 * history through Record, and ESendRaport empties it into the form, signs the error text and waits
 * over several frames for the answer.
 */
#include "screens/report/ErrorReporter.h"

#include "data/Singleton.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/Md5.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Device.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/text/DateText.h"
#include "engine/text/Format.h"
#include "screens/loading/Loading.h"

using namespace engine;

namespace {

void AddDeviceFacts(WebForm& form) {
    const GraphicsFacts graphics = Device::Graphics();
    form.AddField("OperatingSystem", Device::OperatingSystem());
    form.AddField("DeviceModel", Device::Model());
    form.AddField("DeviceName", Device::Name());
    form.AddField("SystemMemorySize", std::to_string(Device::MemoryMegabytes()));
    form.AddField("GraphicsMemorySize", std::to_string(graphics.memoryMegabytes));
    // Sent as constant text, like GraphicsDeviceType below, rather than read from the device.
    form.AddField("GraphicsMultiThreaded", "False");
    form.AddField("GraphicsDeviceVendor", graphics.vendor);
    form.AddField("GraphicsDeviceName", graphics.name);
    form.AddField("GraphicsDeviceVersion", graphics.version);
    form.AddField("GraphicsDeviceType", "OpenGL ES");
    form.AddField("MaxTextureSize", std::to_string(graphics.maxTextureSize));
    form.AddField("GraphicsShaderLevel", std::to_string(graphics.shaderLevel));
}

}  // namespace

void ErrorReporter::Describe(TypeBuilder<ErrorReporter>& type) {
    type.Field("url", &ErrorReporter::url)
        .Field("loadingRaportCount", &ErrorReporter::loadingRaportCount)
        .Method("GetLoadingRaport", &ErrorReporter::GetLoadingRaport);
}

Ref<ErrorReporter> ErrorReporter::I() {
    return Singleton<ErrorReporter>::Get();
}

std::string ErrorReporter::GenerateSignature(std::string_view key, std::string_view condition,
                                             std::string_view stackTrace) {
    // The three parts are joined without separators, so "k", "a" and "b" are hashed as "kab"; a
    // receiver has to join them in the same order.
    return Md5Hex(fmt::format("{}{}{}", key, condition, stackTrace));
}

void ErrorReporter::OnCreated() {
    Singleton<ErrorReporter>::Set(this);
    GetObject().KeepAcrossScenes();
}

void ErrorReporter::OnFirstActivation() {
    // Makes one handler per event, differing only in the state it records. Holding the state as a
    // view works because both callers pass string literals.
    const auto recordAs = [this](std::string_view state) {
        return [this, state](const std::string& levelName, float progress, bool complete) {
            Record({state, levelName, progress, complete});
        };
    };
    if (!Loading::Loader()) return;
    Loading::Loader()->OnLoadDone.Add(this, recordAs("OnLoadDone"));
    Loading::Loader()->OnLoadReady.Add(this, recordAs("OnLoadReady"));
}

void ErrorReporter::Record(LoadingRaport raport) {
    loadingRaports.push_back(std::move(raport));
    // Drops the oldest entry once the limit is passed: with a limit of 3, the fourth record pushes
    // out the first.
    if (std::ssize(loadingRaports) > loadingRaportCount) loadingRaports.pop_front();
}

std::string ErrorReporter::GetLoadingRaport() {
    std::string text = "START \n";
    // Reading takes the records away, so a second call straight after gives just the "START" line.
    for (const LoadingRaport& raport : std::exchange(loadingRaports, {})) {
        text += Format("{0}: {1} {2} {3}\n", raport.state, raport.levelName, raport.progress, raport.complete);
    }
    return text;
}

Routine ErrorReporter::ESendRaport(std::string condition, std::string stackTrace) {
    // An empty address turns reporting off, and the loading history is then kept.
    if (url.empty()) co_return;
    // Placeholders go in before the form is filled and signed, so the signature covers the same
    // text as the fields.
    if (condition.empty()) condition = "NONE condition";
    if (stackTrace.empty()) stackTrace = "NONE stackTrace";

    const Ref<Loading> loader = Loading::Loader();
    WebForm form;
    form.AddField("StackTrace", stackTrace);
    form.AddField("Condition", condition);
    form.AddField("Date", DateTimeText(Clock::LocalNow()));
    AddDeviceFacts(form);
    form.AddField("ActiveScene", Scene::Name());
    form.AddField("TargetScene", loader ? loader->NextLevelName() : "");
    form.AddField("LoadingScene", loader ? loader->LoadingLevelName() : "");
    form.AddField("LoadingRaport", GetLoadingRaport());
    form.AddField("Signature", GenerateSignature(Service<NetworkSettings>().reportKey, condition, stackTrace));

    // Polled once a frame, so the game keeps running while the request is under way.
    WebRequest request = WebRequest::Post(url, form);
    while (!request.Poll()) co_await NextFrame();
    // Logs the error when the answer is empty.
    Log::Message("SendRaport:{}", request.Answer().empty() ? request.Error() : request.Answer());
}
