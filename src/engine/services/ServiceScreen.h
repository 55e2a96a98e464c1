// The plain list with which the games service shows its achievements and leaderboards, as Service<ServiceScreen>().
// It covers the game and takes all input until it is closed, by its button or Escape. Arrow keys turn its pages too.
// It also brings the service's notices over the game, one after another, for a few seconds each, without taking input.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "engine/services/ServicePicture.h"
#include "engine/services/ServiceWords.h"

namespace engine {

class ServiceScreen : public System {
public:
    static constexpr int ROWS_PER_PAGE = 10;

    static constexpr float NOTICE_SECONDS = 4;  // of real time

    struct Row {
        std::string label;
        std::string value;
        bool isEarned = false;
        ServicePicture picture;
    };

    struct Notice {
        std::string line;  // what happened
        std::string title;
        ServicePicture picture;
    };

    /// The words are those of its page numbers and buttons.
    void Show(std::string title, std::vector<Row> rows, ServiceWords words = {});

    /// Shown after those before it have had their time.
    void Announce(std::string line, std::string title, ServicePicture picture = {});
    /// The one over the game now, if any.
    const Notice* CurrentNotice() const { return _notices.empty() ? nullptr : &_notices.front(); }

    bool IsShown() const { return _isShown; }
    const std::string& Title() const { return _title; }
    const std::vector<Row>& Rows() const { return _rows; }
    /// From 0.
    int Page() const { return _page; }
    /// Which page of how many, over the list; empty when it has only one.
    std::string PageLabel() const;

    struct Button {
        std::string_view name;  // "Previous", "Close" or "Next", whatever the language
        std::string text;       // what it says
        Rect area;              // in screen pixels from the lower left
    };
    /// The buttons that it shows now; none while it is closed.
    std::vector<Button> Buttons() const;

    void OnAnimate() override;

private:
    int PageCount() const;
    void TurnPage(int pages);
    /// Calls each(name, text, area on the sheet) for the buttons that it shows now.
    template <class Each>
    void ForEachButton(Each each) const;
    void ReadInput();
    void Draw() const;
    void DrawNotice();

    std::string _title;
    std::vector<Row> _rows;
    ServiceWords _words;
    int _page = 0;
    bool _isShown = false;
    bool _hasInput = false;
    std::deque<Notice> _notices;
    float _noticeShownSince = -1;  // real time; below 0 until the first of the notices is drawn
};

}  // namespace engine
