// The plain list with which the games service shows its achievements and leaderboards, as Service<ServiceScreen>().
// It covers the game and takes all input until it is closed, by its button or Escape. Arrow keys turn its pages too.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "engine/services/ServiceWords.h"

namespace engine {

class ServiceScreen : public System {
public:
    static constexpr int ROWS_PER_PAGE = 10;

    struct Row {
        std::string label;
        std::string value;
        bool isEarned = false;
    };

    /// The words are those of its page numbers and buttons.
    void Show(std::string title, std::vector<Row> rows, ServiceWords words = {});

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

    std::string _title;
    std::vector<Row> _rows;
    ServiceWords _words;
    int _page = 0;
    bool _isShown = false;
    bool _hasInput = false;
};

}  // namespace engine
