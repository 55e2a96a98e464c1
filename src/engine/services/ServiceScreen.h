// The plain list with which the games service shows its achievements and leaderboards over the game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class ServiceScreen : public System {
public:
    struct Row {
        std::string label;
        std::string value;
        bool isEarned = false;

        bool operator==(const Row&) const = default;
    };

    void Show(std::string title, std::vector<Row> rows) {
        _title = std::move(title);
        _rows = std::move(rows);
    }

    const std::string& Title() const { return _title; }
    const std::vector<Row>& Rows() const { return _rows; }

private:
    std::string _title;
    std::vector<Row> _rows;
};

}  // namespace engine
