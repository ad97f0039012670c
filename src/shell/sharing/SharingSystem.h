/*
 * Splits sharing into a common base and one small class per system. The base does what the share
 * and social SDKs can do and leaves two questions open, the messenger's package name and whether a
 * package is installed; HasMessenger() puts the two answers together. The share methods return
 * nothing, so a caller who wants to hide a target has to ask first.
 */
#pragma once

#include <string>

#include "platform/share/IShareSdk.h"

namespace Platform {
class ISocialSdk;
}

namespace Tessorix::Systems::Sharing {

/// Every way to share. One whose application is missing does nothing, unless it has a way round.
class ISharingSystem {
public:
    virtual ~ISharingSystem() = default;

    virtual void MessageShare(const std::string& text) = 0;
    virtual void WhatsappShare(const std::string& text) = 0;
    virtual void FacebookMessengerShare(const std::string& text) = 0;
    virtual void FacebookShare(const std::string& title, const std::string& text, const std::string& url) = 0;
    virtual void TwitterShare(const std::string& text, const std::string& url) = 0;
    virtual void MailShare(const std::string& subject, const std::string& body) = 0;
    virtual void MoreShare(const std::string& text, const std::string& url) = 0;
    virtual bool HasWhatsapp() const = 0;
    virtual bool HasMessenger() const = 0;
};

/// All that is the same on every system, which is all but the messenger.
class SharingSystemBase : public ISharingSystem {
public:
    // Both SDKs are kept by reference and must outlive the system; the address is kept as its own
    // string.
    SharingSystemBase(Platform::IShareSdk& shareSdk, Platform::ISocialSdk& socialSdk, std::string webSharePageUrl)
        : _shareSdk(shareSdk), _socialSdk(socialSdk), _webSharePageUrl(std::move(webSharePageUrl)) {}

    void MessageShare(const std::string& text) override;
    void WhatsappShare(const std::string& text) override;
    // Does nothing unless a system overrides it, since the base knows no way to reach the
    // messenger.
    void FacebookMessengerShare(const std::string&) override {}
    void FacebookShare(const std::string& title, const std::string& text, const std::string& url) override;
    void TwitterShare(const std::string& text, const std::string& url) override;
    void MailShare(const std::string& subject, const std::string& body) override;
    void MoreShare(const std::string& text, const std::string& url) override;
    bool HasWhatsapp() const override { return _shareSdk.IsAvailable(Platform::ShareService::WhatsApp); }
    // WhatsApp is a service the SDK can be asked about; the messenger has to be looked up as an
    // installed package.
    bool HasMessenger() const override { return HasApplication(FacebookMessengerPackage()); }

    virtual bool HasApplication(const std::string& package) const = 0;
    virtual std::string FacebookMessengerPackage() const = 0;

protected:
    Platform::IShareSdk& _shareSdk;

private:
    // Returns false, having shown nothing, when the service is unavailable.
    bool TryCompose(Platform::ShareService service, Platform::ShareContent content);

    Platform::ISocialSdk& _socialSdk;
    std::string _webSharePageUrl;
};

/// Reaches the messenger through a native plug-in.
class AndroidSharingSystem final : public SharingSystemBase {
public:
    using SharingSystemBase::SharingSystemBase;

    void FacebookMessengerShare(const std::string& text) override;
    bool HasApplication(const std::string& package) const override;
    // Used both to test for the application and as the target of the message.
    std::string FacebookMessengerPackage() const override { return "com.facebook.orca"; }
};

/// For a system that has no other applications.
class DummySharingSystem final : public SharingSystemBase {
public:
    using SharingSystemBase::SharingSystemBase;

    // Makes HasMessenger() false whatever the package name is.
    bool HasApplication(const std::string&) const override { return false; }
    std::string FacebookMessengerPackage() const override { return ""; }
};

}  // namespace Tessorix::Systems::Sharing
