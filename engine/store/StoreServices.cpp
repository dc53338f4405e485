/*
 * Answers store requests locally through one queue of delayed callbacks. Each request records
 * itself, copies its configured outcome and queues an answer with Later; Input counts the queue
 * down once per call and runs what is due. Sign-in and progress answers call the caller's
 * function, while review answers fill in a shared operation that the caller polls.
 */
#include "engine/store/StoreServices.h"

#include <algorithm>

namespace engine {

const char* SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::Canceled: return "Canceled";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::NotAuthenticated: return "NotAuthenticated";
    }
    return "Unknown";
}

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    return "Unknown";
}

void StoreServices::Later(std::function<void()> answer) {
    // A negative delay becomes 0, but even 0 waits for the next Input, so no answer arrives inside
    // the request itself.
    pending_.push_back({std::max(0, outcomes.framesToAnswer), std::move(answer)});
}

void StoreServices::Authenticate(std::function<void(SignInStatus)> onAnswer) {
    ++signInRequests_;
    // Copied now, so changing outcomes later does not alter a request already under way.
    const SignInStatus status = outcomes.signIn;
    Later([onAnswer = std::move(onAnswer), status] {
        if (onAnswer) onAnswer(status);
    });
}

void StoreServices::ReportProgress(const std::string& storeId, double progress, std::function<void(bool)> onAnswer) {
    reports_.push_back({storeId, progress});
    const bool ok = outcomes.progressReports;
    Later([onAnswer = std::move(onAnswer), ok] {
        if (onAnswer) onAnswer(ok);
    });
}

std::shared_ptr<ReviewOperation> StoreServices::RequestReviewFlow() {
    ++reviewRequests_;
    auto operation = std::make_shared<ReviewOperation>();
    const ReviewErrorCode error = outcomes.reviewRequest;
    // The number is used up even when the request is set to fail, so tickets never repeat between
    // requests.
    const std::string ticket = "review-ticket-" + std::to_string(nextTicket_++);
    // The lambda shares ownership, so the operation survives until answered even if the caller
    // drops it.
    Later([operation, error, ticket] {
        operation->error = error;
        if (error == ReviewErrorCode::NoError) operation->ticket = ticket;
        operation->IsDone = true;
    });
    return operation;
}

std::shared_ptr<ReviewOperation> StoreServices::LaunchReviewFlow(const std::string&) {
    ++reviewLaunches_;
    auto operation = std::make_shared<ReviewOperation>();
    const ReviewErrorCode error = outcomes.reviewLaunch;
    Later([operation, error] {
        operation->error = error;
        operation->IsDone = true;
    });
    return operation;
}

void StoreServices::Input() {
    std::vector<std::function<void()>> due;
    std::vector<Pending> waiting;
    for (auto& p : pending_) {
        // A count of 1 or 0 is due on the first Input, a count of 3 on the third. Answers due
        // together run in the order they were requested.
        if (--p.framesLeft <= 0) due.push_back(std::move(p.answer));
        else waiting.push_back(std::move(p));
    }
    // The queue is settled before any answer runs, so an answer may make a new request without
    // disturbing the loop; that request waits for a later Input.
    pending_ = std::move(waiting);
    for (auto& answer : due) answer();
}

}  // namespace engine
