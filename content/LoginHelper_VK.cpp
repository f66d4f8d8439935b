/*
 * Answers each call with an exception whose message names the method.
 */
#include "content/LoginHelper_VK.h"

#include <stdexcept>

void LoginHelper_VK::Login(TokenCallback) {
    throw std::logic_error("LoginHelper_VK::Login is not implemented");
}

void LoginHelper_VK::LogOut(std::function<void()>) {
    throw std::logic_error("LoginHelper_VK::LogOut is not implemented");
}

// The body has no co_await or co_return, so this is an ordinary function and the exception leaves
// at the call, not through the task.
host::Task LoginHelper_VK::ReceiveToken(std::string, TokenCallback) {
    throw std::logic_error("LoginHelper_VK::ReceiveToken is not implemented");
}
