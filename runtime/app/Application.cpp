/*
 * Keeps the process-wide pointer to the current application, set on construction, and the GL
 * context attributes, which are static and can be set before an application exists.
 */
#include "runtime/app/Application.h"

#include "runtime/platform/Log.h"

namespace rt {

namespace {
Application* g_application = nullptr;
GLContextAttrs g_contextAttrs;
}  // namespace

Application* Application::getInstance() {
    return g_application;
}

Application::Application() {
    if (g_application) warn("Application: a new application replaces the current one");
    g_application = this;
}

Application::~Application() {
    // An application that was replaced must not clear the pointer to its successor.
    if (g_application == this) g_application = nullptr;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    g_contextAttrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return g_contextAttrs;
}

bool Application::openURL(const char* url) {
    log("Application: open URL %s", url ? url : "(none)");
    return url != nullptr;
}

}  // namespace rt
