/*
 * Finds dynamic fonts by name, keeps their material and measures in step, and gets characters into
 * the base font's texture. Setters that change a value refresh the whole GUI, because any laid-out
 * text may depend on it. Characters reach the texture by two paths: RequestCharacters asks the
 * base font at once and marks this font dirty, while AddCharacterRequest queues them until
 * FlushCharacterRequests runs. MeasureText takes the first path, so that the glyphs are requested
 * before their metrics are read.
 */
#include "kit/text/fonts/zdDynamicFont.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/fonts/zdFontManager.h"
#include "kit/text/sprites/zdQuad.h"

namespace {

// A tab's width as a multiple of the font size: at size 16 it adds 64 pixels. The renderer uses
// its own TabSize instead.
constexpr float TAB_EMS = 4;

struct LoadedFonts {
    std::vector<engine::Ref<zdDynamicFont>> fonts;
};

// The early return keeps the assignment of an equal value from refreshing every control.
template <class T>
void ChangeAndRefresh(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    zdGUIManager::RefreshAll();
}

}  // namespace

void zdDynamicFont::Describe(engine::TypeBuilder<zdDynamicFont>& type) {
    type.Base<zdFontBase>()
        .Field("baseFont", &zdDynamicFont::baseFont)
        .Field("material", &zdDynamicFont::material)
        .Field("shader", &zdDynamicFont::shader)
        .Field("baseFontSize", &zdDynamicFont::baseFontSize)
        .Field("baseline", &zdDynamicFont::baseline)
        .Field("lineHeight", &zdDynamicFont::lineHeight)
        .Property("BaseFont", &zdDynamicFont::BaseFont, &zdDynamicFont::SetBaseFont)
        .Property("Baseline", &zdDynamicFont::Baseline, &zdDynamicFont::SetBaseline)
        .Property("Descent", &zdDynamicFont::Descent);
}

zdDynamicFont* zdDynamicFont::FindByName(std::string_view name) {
    auto& loadedFonts = engine::Service<LoadedFonts>().fonts;
    for (const auto& font : loadedFonts) {
        if (font && engine::EqualsIgnoringCase(font->GetObject().Name(), name)) return font.Get();
    }
    const engine::Object* holder = engine::Assets::LoadTemplate(name);
    zdDynamicFont* font = holder ? holder->Find<zdDynamicFont>() : nullptr;
    // The path of a template need not equal the name of its object, so a font that is already
    // listed can turn up here again; the search keeps it from being listed twice.
    if (font && std::find(loadedFonts.begin(), loadedFonts.end(), font) == loadedFonts.end()) {
        loadedFonts.emplace_back(font);
    }
    return font;
}

void zdDynamicFont::SetBaseFont(std::shared_ptr<engine::Font> value) {
    ChangeAndRefresh(baseFont, std::move(value));
}

std::shared_ptr<engine::Material> zdDynamicFont::Material() {
    if (!baseFont || !material) return material;
    // Compared at each call, so a base font that has moved to another texture object is followed
    // at the next use of the material.
    if (material->MainTexture() != baseFont->GetTexture()) material->SetMainTexture(baseFont->GetTexture());
    // With no shader chosen, Shader() finds the engine's text shader and stores it, so later calls
    // need only the comparison.
    if (!shader || material->GetShader() != shader) material->SetShader(Shader());
    return material;
}

void zdDynamicFont::SetMaterial(std::shared_ptr<engine::Material> value) {
    ChangeAndRefresh(material, std::move(value));
}

std::shared_ptr<engine::Shader> zdDynamicFont::Shader() {
    if (!shader) shader = engine::Shader::Find(engine::Shader::TEXT);
    return shader;
}

// Setting null brings back the engine's text shader at the next call of Shader().
void zdDynamicFont::SetShader(std::shared_ptr<engine::Shader> value) {
    shader = std::move(value);
    zdGUIManager::RefreshAll();
}

void zdDynamicFont::SetFontSize(int value) {
    ChangeAndRefresh(baseFontSize, value);
}

void zdDynamicFont::SetLineHeight(int value) {
    ChangeAndRefresh(lineHeight, value);
}

void zdDynamicFont::SetBaseline(int value) {
    ChangeAndRefresh(baseline, value);
}

std::shared_ptr<engine::Texture> zdDynamicFont::Texture() {
    return baseFont ? baseFont->GetTexture() : nullptr;
}

bool zdDynamicFont::IsValid() {
    // Going through Material() also brings the material's texture and shader up to date.
    return baseFont && Material() && Texture();
}

zdPooled<zdFontRendererBase> zdDynamicFont::ObtainRenderer() {
    return DynamicFontRenderer::Obtain<DynamicFontRenderer>(*this);
}

void zdDynamicFont::RequestCharacters(std::string_view text, int size, engine::FontStyle style) {
    if (!baseFont) throw std::runtime_error("Base Font not assigned: " + GetObject().Name());
    zdFontManager::Invalidate(this);
    baseFont->Request(text, size, style);
}

void zdDynamicFont::AddCharacterRequest(std::string_view characters, int fontSize, engine::FontStyle style) {
    zdFontManager::FlagPendingRequests(this);
    // A rich text queues its words one by one.
    if (!requests.empty() && requests.back().FontSize == fontSize && requests.back().FontStyle == style) {
        // Merges with the last entry alone: two words at size 16 in one style become one request,
        // but a word at size 20 between them leaves three.
        requests.back().Characters += characters;
    } else {
        requests.push_back({std::string(characters), fontSize, style});
    }
}

void zdDynamicFont::FlushCharacterRequests() {
    // The queue is emptied before the loop, so a request that arrives while the base font works
    // goes into a fresh queue and cannot disturb the one being walked. Without a base font the
    // requests are dropped.
    for (const FontCharacterRequest& request : std::exchange(requests, {})) {
        if (baseFont) baseFont->Request(request.Characters, request.FontSize, request.FontStyle);
    }
}

engine::Vec2 zdDynamicFont::MeasureText(std::string_view text, int size, engine::FontStyle style) {
    RequestCharacters(text, size, style);
    float width = 0;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = engine::NextCharacter(text, position);
        const engine::Glyph glyph = GetGlyph(character, size, style);
        // A space has nothing visible to measure, so it counts by its advance. Other characters
        // count by the right edge of their box, rounded up: an edge at 7.2 adds 8.
        width += character == ' ' ? glyph.advance : std::ceil(glyph.box.Max().x);
        if (character == '\t') width += TAB_EMS * size;
    }
    // The baseline is authored for baseFontSize, so it has to be scaled to the requested size.
    return {width, std::ceil(FractionOf(size, baseFontSize) * baseline)};
}
