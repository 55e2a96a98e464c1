// The plain list with which the games service shows its achievements and leaderboards, as Service<ServiceScreen>().
// It covers the game and takes all input until it is closed, by its button or Escape. Arrow keys turn its pages too.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace engine {

class ServiceScreen : public System {
public:
    static constexpr int ROWS_PER_PAGE = 10;

    struct Row {
        std::string label;
        std::string value;
        bool isEarned = false;
    };

    void Show(std::string title, std::vector<Row> rows);

    bool IsShown() const { return _isShown; }
    const std::string& Title() const { return _title; }
    const std::vector<Row>& Rows() const { return _rows; }
    /// From 0.
    int Page() const { return _page; }

    struct Button {
        std::string_view name;  // "Previous", "Close" or "Next"
        Rect area;              // in screen pixels from the lower left
    };
    /// The buttons that it shows now; none while it is closed.
    std::vector<Button> Buttons() const;

    void OnAnimate() override;

private:
    int PageCount() const;
    void TurnPage(int pages);
    void ReadInput();
    void Draw() const;

    std::string _title;
    std::vector<Row> _rows;
    int _page = 0;
    bool _isShown = false;
    bool _hasInput = false;
};

}  // namespace engine
