/*
 * Turns the bug-report form's values into a mail and handles both outcomes. SendMessage builds the
 * subject from the ticked boxes and sends Body with it; success closes the form through Exit,
 * while failure sets FailureText and raises SendFailed.
 */
#include "screens/report/ErrorMenuControl.h"

#include "data/GlobalTools.h"
#include "engine/core/Log.h"
#include "engine/net/Mail.h"
#include "engine/reflection/Reflection.h"
#include "kit/core/zdControl.h"

using namespace engine;

namespace {

std::string FailureKey(MailFailure failure) {
    switch (failure) {
        case MailFailure::NOT_SET_UP: return "report_failed_setup";
        case MailFailure::NO_CONNECTION: return "report_failed_offline";
        // Failures without a text of their own are reported as refused.
        default: return "report_failed_refused";
    }
}

}  // namespace

void ErrorMenuControl::Describe(TypeBuilder<ErrorMenuControl>& type) {
    type.Field("BugIssues", &ErrorMenuControl::BugIssues)
        .Field("VisualIssues", &ErrorMenuControl::VisualIssues)
        .Field("TechIssues", &ErrorMenuControl::TechIssues)
        .Field("OtherIssues", &ErrorMenuControl::OtherIssues)
        .Field("Body", &ErrorMenuControl::Body)
        .Field("FailureText", &ErrorMenuControl::FailureText)
        .Method("SendMessage", &ErrorMenuControl::SendMessage)
        .Method("Exit", &ErrorMenuControl::Exit)
        .Event("SendFailed", &ErrorMenuControl::SendFailed);
}

void ErrorMenuControl::OnFirstActivation() {
    auto* form = GetObject().Find<zdControl>();
    if (!form) return;
    // The form must be in front and focused for the player to type at once.
    form->BringToFront();
    form->Focus();
}

void ErrorMenuControl::SendMessage() {
    const MailResult result = SendMail(Subject(), Body);
    if (result.sent) return Exit();
    // The technical error goes to the log; the player gets a text key instead.
    Log::Warning("The report was not sent: {}", result.error);
    // Set before the event is raised, so that listeners already read the new key.
    FailureText = FailureKey(result.failure);
    SendFailed.Raise();
}

void ErrorMenuControl::Exit() {
    Object* container = GetObject().Parent();
    if (!container) return;
    // A container with this tag is closed by GlobalTools; another one is merely hidden and can be
    // shown again.
    if (container->Tag() == "DebugPlaceholder") return GlobalTools::CloseErrorMenu();
    container->SetActive(false);
}

std::string ErrorMenuControl::Subject() const {
    // Tags follow in a fixed order: with BugIssues and TechIssues on, the subject ends in
    // "[BUG][TECH]".
    std::string subject = "Brinkhold! Report ";
    if (BugIssues) subject += "[BUG]";
    if (VisualIssues) subject += "[VISUALS]";
    if (TechIssues) subject += "[TECH]";
    if (OtherIssues) subject += "[OTHER]";
    return subject;
}
