#pragma once
// StoreServices: local stand-ins for the phone store's game services (sign-in, achievements by
// store identifier) and its in-app review flow. Nothing leaves the machine: every call is
// recorded, and each answer comes on the main thread a set number of frames later (frame step 3),
// with the outcome a test or the settings below choose. Defaults: sign-in succeeds, progress
// reports succeed, review request and launch succeed, answers after one frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

enum class SignInStatus { Success, Canceled, InternalError, NotAuthenticated };
const char* SignInStatusName(SignInStatus status);

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
const char* ReviewErrorCodeName(ReviewErrorCode code);

/// A review request or launch in flight; polled once per frame by the caller's routine.
struct ReviewOperation {
    bool IsDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::string ticket;  // set by a successful request
};

class StoreServices : public EngineSystem {
public:
    struct Outcomes {
        SignInStatus signIn = SignInStatus::Success;
        bool progressReports = true;
        ReviewErrorCode reviewRequest = ReviewErrorCode::NoError;
        ReviewErrorCode reviewLaunch = ReviewErrorCode::NoError;
        int framesToAnswer = 1;
    };
    struct ProgressReport {
        std::string storeId;
        double progress;
    };

    Outcomes outcomes;

    void Authenticate(std::function<void(SignInStatus)> onAnswer);
    void ReportProgress(const std::string& storeId, double progress, std::function<void(bool)> onAnswer);
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::string& ticket);

    int signInRequests() const { return signInRequests_; }
    const std::vector<ProgressReport>& progressReports() const { return reports_; }
    int reviewRequests() const { return reviewRequests_; }
    int reviewLaunches() const { return reviewLaunches_; }

    void Input() override;

private:
    void Later(std::function<void()> answer);
    struct Pending {
        int framesLeft;
        std::function<void()> answer;
    };
    std::vector<Pending> pending_;
    std::vector<ProgressReport> reports_;
    int signInRequests_ = 0;
    int reviewRequests_ = 0;
    int reviewLaunches_ = 0;
    int nextTicket_ = 1;
};

}  // namespace engine
