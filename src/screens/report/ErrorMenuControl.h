// The bug-report form: the values to which its controls are bound, and its two buttons.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class ErrorMenuControl : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ErrorMenuControl>& type);

    /// The form stays open with the player's text.
    engine::Event<> SendFailed;

    void OnFirstActivation() override;

    /// Mails the report, waiting for the server's answer, and closes the form.
    void SendMessage();
    void Exit();

    bool BugIssues = false;
    bool VisualIssues = false;
    bool TechIssues = false;
    bool OtherIssues = false;
    std::string Body;
    /// The text key of what the failure line says: why the last send failed, in a player's words.
    std::string FailureText;

private:
    std::string Subject() const;
};
