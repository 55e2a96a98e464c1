/*
 * Draws a paged list with buttons over the game, and short notices above it, all through the text
 * overlay. Show and Announce just store what is to appear; OnAnimate then takes or gives back the
 * input, draws the list if it is shown, and draws the notice last so that it lies on top. Layout
 * is in the units of a fixed sheet, which OnScreen converts to pixels from the top left, while
 * taps and the button list use a vertical axis that starts at the bottom.
 */
#include "engine/services/ServiceScreen.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteSheet.h"
#include "engine/text/Format.h"
#include "engine/ui/text/TextOverlay.h"

namespace engine {
namespace {

// Laid out from the top left of a sheet of this size, which is scaled to fit the screen.
const Vec2 SHEET{1920, 1080};
const Rect TITLE{260, 40, 1400, 120};
const Rect FIRST_ROW{260, 180, 1400, 64};
const Rect PREVIOUS_BUTTON{260, 920, 400, 110};
const Rect CLOSE_BUTTON{760, 920, 400, 110};
const Rect NEXT_BUTTON{1260, 920, 400, 110};
const Rect NOTICE{510, 24, 900, 136};
// Rows are 64 high, which leaves a gap of 7 between them.
constexpr float ROW_PITCH = 71;
constexpr float BADGE_INSET = 4;
constexpr float NOTICE_LINE_SIZE = 34;
constexpr float TEXT_INSET = 24;
constexpr float TITLE_SIZE = 68;
constexpr float TEXT_SIZE = 40;

const Color BACKDROP{0.137f, 0.188f, 0.231f, 1};
const Color PLATE{0.2f, 0.26f, 0.31f, 1};
const Color BUTTON{0.184f, 0.498f, 0.478f, 1};
const Color INK{0.949f, 0.91f, 0.816f, 1};
const Color FAINT_INK{0.66f, 0.68f, 0.68f, 1};
const Color EARNED_INK{0.898f, 0.659f, 0.231f, 1};
// A badge not yet earned shows as a shadow of itself.
const Color UNEARNED_BADGE{0.45f, 0.5f, 0.52f, 0.55f};

float Scale() {
    // The smaller ratio wins, so that the whole sheet fits. A screen of 2560 by 1080 gives 1.33
    // and 1, hence a scale of 1.
    const Vec2 room = Screen::Size() / SHEET;
    return std::min(room.x, room.y);
}

/// In pixels from the top left.
Rect OnScreen(Rect area) {
    const float scale = Scale();
    // Centres the sheet: on a screen of 2560 by 1080 the margins are 320 at the left and 0 at the
    // top.
    const Vec2 margin = (Screen::Size() - SHEET * scale) / 2.0f;
    return {margin.x + area.x * scale, margin.y + area.y * scale, area.width * scale, area.height * scale};
}

void Write(std::string_view text, Rect area, float size, Color color, Alignment align) {
    const Rect inner{area.x + TEXT_INSET, area.y, area.width - 2 * TEXT_INSET, area.height};
    Service<TextOverlay>().Show(text, OnScreen(inner), static_cast<int>(size * Scale()), color, align);
}

void DrawButton(std::string_view text, Rect area) {
    Service<TextOverlay>().Fill(OnScreen(area), BUTTON);
    Write(text, area, TEXT_SIZE, INK, Alignment::Center);
}

/// A square at the left of the area, and the rest of the area beside it; all of it when there is no picture.
Rect DrawPicture(const ServicePicture& picture, Rect area, Color tint) {
    // A name that the sheet does not have is treated like no picture, and the text gets the full
    // width.
    if (!picture.sheet || !picture.sheet->Find(picture.name)) return area;
    // For the notice, 136 high, the picture is 128 on a side and the text area begins 136 further
    // right.
    const float side = area.height - 2 * BADGE_INSET;
    Service<TextOverlay>().Picture(*picture.sheet, picture.name,
                                   OnScreen({area.x + BADGE_INSET, area.y + BADGE_INSET, side, side}), tint);
    return {area.x + area.height, area.y, area.width - area.height, area.height};
}

void DrawRow(const ServiceScreen::Row& row, Rect area) {
    Service<TextOverlay>().Fill(OnScreen(area), PLATE);
    const Rect text = DrawPicture(row.picture, area, row.isEarned ? WHITE : UNEARNED_BADGE);
    Write(row.label, text, TEXT_SIZE, row.isEarned ? INK : FAINT_INK, Alignment::Left);
    // The label and the value share one area and are kept apart by their alignment alone.
    Write(row.value, text, TEXT_SIZE, row.isEarned ? EARNED_INK : FAINT_INK, Alignment::Right);
}

bool WasTapped(Rect button) {
    const Rect area = OnScreen(button);
    // Flips the vertical axis. On a screen of 1920 by 1080 the close button spans 920 to 1030 from
    // the top, so its lower edge is at 50 from the bottom.
    return Input::WasReleasedOver({area.x, Screen::Size().y - area.Max().y, area.width, area.height});
}

}  // namespace

void ServiceScreen::Show(std::string title, std::vector<Row> rows, ServiceWords words) {
    _title = std::move(title);
    _rows = std::move(rows);
    _words = std::move(words);
    // A new list starts at its first page, even if another one was open on a later page.
    _page = 0;
    _isShown = true;
}

void ServiceScreen::Announce(std::string line, std::string title, ServicePicture picture) {
    _notices.push_back({std::move(line), std::move(title), std::move(picture)});
}

void ServiceScreen::OnAnimate() {
    // The game first sees the end of the touch that opened the screen, or its button would stay pressed.
    if (_isShown != _hasInput && (_hasInput || !Input::IsPointerHeld())) {
        // Taking the input waits until the pointer is up, whereas giving it back happens on the
        // first call after the screen has closed.
        _hasInput = _isShown;
        // An empty function ends the interception.
        Input::Intercept(_hasInput ? [this] { ReadInput(); } : std::function<void()>());
    }
    if (_isShown) Draw();
    DrawNotice();
}

void ServiceScreen::DrawNotice() {
    if (_notices.empty()) return;
    const float now = Clock::RealTime();
    // A negative time means that no notice is being timed. The clock starts when a notice is first
    // drawn, not when it is announced, so those that wait in the queue get their full time.
    if (_noticeShownSince < 0) _noticeShownSince = now;
    if (now - _noticeShownSince >= NOTICE_SECONDS) {
        _notices.pop_front();
        // The next notice starts in this same call, without a frame in between.
        _noticeShownSince = _notices.empty() ? -1 : now;
        if (_notices.empty()) return;
    }
    const Notice& notice = _notices.front();
    Service<TextOverlay>().Fill(OnScreen(NOTICE), BACKDROP);
    const Rect text = DrawPicture(notice.picture, NOTICE, WHITE);
    // The plate is split in two with 10 spare at the top and bottom: of its 136, each line gets
    // 58.
    const Rect upper{text.x, text.y + 10, text.width, text.height / 2 - 10};
    const Rect lower{text.x, text.y + text.height / 2, text.width, text.height / 2 - 10};
    Write(notice.line, upper, NOTICE_LINE_SIZE, EARNED_INK, Alignment::Left);
    Write(notice.title, lower, TEXT_SIZE, INK, Alignment::Left);
}

int ServiceScreen::PageCount() const {
    // Rounds up: ROWS_PER_PAGE rows make one page and one more makes two. An empty list still has
    // one page, which keeps the upper limit in TurnPage from falling below 0.
    return std::max(1, (static_cast<int>(_rows.size()) + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE);
}

void ServiceScreen::TurnPage(int pages) {
    _page = std::clamp(_page + pages, 0, PageCount() - 1);
}

void ServiceScreen::ReadInput() {
    // The area is tested even on the first page, where the button is not drawn; the clamp in
    // TurnPage makes that tap do nothing.
    if (WasTapped(PREVIOUS_BUTTON) || Input::Keyboard(Key::Left).wentDown) TurnPage(-1);
    if (WasTapped(NEXT_BUTTON) || Input::Keyboard(Key::Right).wentDown) TurnPage(1);
    // On the release, so that the game behind does not take it for its own back key.
    if (WasTapped(CLOSE_BUTTON) || Input::Keyboard(Key::Escape).wentUp) _isShown = false;
}

std::string ServiceScreen::PageLabel() const {
    return PageCount() > 1 ? Format(_words.page, _page + 1, PageCount()) : std::string();
}

// Decides which buttons exist, for both Draw and Buttons, so that what is drawn and what is listed
// agree. On the first page there is no "Previous", and on the last no "Next".
template <class Each>
void ServiceScreen::ForEachButton(Each each) const {
    if (!_isShown) return;
    if (_page > 0) each("Previous", _words.previous, PREVIOUS_BUTTON);
    each("Close", _words.close, CLOSE_BUTTON);
    if (_page + 1 < PageCount()) each("Next", _words.next, NEXT_BUTTON);
}

std::vector<ServiceScreen::Button> ServiceScreen::Buttons() const {
    std::vector<Button> buttons;
    ForEachButton([&buttons](std::string_view name, const std::string& text, Rect area) {
        const Rect shown = OnScreen(area);
        // The same flip as in WasTapped, so a point inside a listed area is one that the button
        // reacts to.
        buttons.push_back({name, text, {shown.x, Screen::Size().y - shown.Max().y, shown.width, shown.height}});
    });
    return buttons;
}

void ServiceScreen::Draw() const {
    Service<TextOverlay>().Fill(Rect::Between({0, 0}, Screen::Size()), BACKDROP);
    Write(_title, TITLE, TITLE_SIZE, INK, Alignment::Left);
    if (PageCount() > 1) Write(PageLabel(), TITLE, TEXT_SIZE, FAINT_INK, Alignment::Right);

    Rect area = FIRST_ROW;
    // The last page may be short, so the end is capped at the number of rows.
    const int end = std::min((_page + 1) * ROWS_PER_PAGE, static_cast<int>(_rows.size()));
    for (int row = _page * ROWS_PER_PAGE; row < end; ++row, area.y += ROW_PITCH) DrawRow(_rows[row], area);

    ForEachButton([](std::string_view, const std::string& text, Rect area) { DrawButton(text, area); });
}

}  // namespace engine
