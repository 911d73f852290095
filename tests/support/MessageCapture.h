#pragma once
// Content services for tests that need nothing of the program but its
// message box: registered while the object lives, they keep each message
// shown instead of showing it, so a test can check that a reader stayed
// quiet or said what it should.

#include "content/ContentServices.h"

#include <string>
#include <vector>

class MessageCapture : public CContentServices {
public:
    MessageCapture() { RegisterContentServices(this); }
    ~MessageCapture() override { RegisterContentServices(nullptr); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    void ShowMessage(const CString& text, MessageStyle) override { messages.push_back(text.str()); }

    std::vector<std::string> messages;
};
